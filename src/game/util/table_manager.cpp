/*
 * Keeps one CSV table in memory, read from the game's content and written to the player's data
 * folder. Creation loads and then saves, so the copy is there from the start. Every access goes
 * through checkTable, mostly by way of row, so after a failed load each operation logs an error
 * and does nothing. Load reads the content and not the saved copy.
 */
#include "game/util/table_manager.h"

#include "engine/content/content.h"
#include "engine/game.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"

namespace Modularity {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool folderExists(const std::filesystem::path& path) {
    // With an error code to fill, is_directory answers false for a path it can't read instead of
    // throwing.
    std::error_code unreadable;
    return std::filesystem::is_directory(path, unreadable);
}

}  // namespace

void DataManager::describe(Description<DataManager>& d) {
    SETTINGS(d, _fileName);
    STATE(d, svc);
    OPERATIONS(d, AddItemTableInfo, DeleteItemTableInfo, DeleteAllTableInfo, Test);
}

void DataManager::onCreate() {
    // The table is shipped with the game's content; its edited copy belongs to the player's data folder.
    _loadPath = "Load/";
    _savePath = service<GameOptions>().dataFolder.string() + "/Save/";
    // Both paths must be set before this, and Load must come first, since Save needs a table.
    Load();
    Save();
}

std::string DataManager::GetAllTableInfo(const std::string& _key) {
    const CSVDataObject* found = row(_key);
    return found ? found->ToString() : "";
}

std::string DataManager::GetItemTableInfo(const std::string& _key, const std::string& _item) {
    const CSVDataObject* found = row(_key);
    return found ? found->GetValue(_item) : "";
}

void DataManager::SetItemTableInfo(const std::string& _key, const std::string& _item, std::string newValue) {
    CSVDataObject* found = row(_key);
    // An unknown key returns before Save, so the file is not rewritten.
    if (!found) return;
    found->SetKey(_item, std::move(newValue));
    Save();
}

void DataManager::AddItemTableInfo() {
    const CSVDataObject testRow("1005", {{"姓名", "hahaha"}, {"年龄", "250"}, {"性别", "随便吧"}},
                                {"编号", "姓名", "年龄", "性别"});
    // The row is filed under its own ID, so key and record agree.
    if (checkTable()) _table->AddDataObject(testRow.ID(), testRow);
}

void DataManager::DeleteItemTableInfo(const std::string& _key) {
    if (checkTable()) _table->DeleteDataObject(_key);
}

void DataManager::DeleteAllTableInfo() {
    if (checkTable()) _table->DeleteAllDataObject();
}

void DataManager::Test() {
    if (!checkTable()) return;
    logDebug("{}", _table->ToString());
    // Edits through row, because SetItemTableInfo would write the file at once. The changes in
    // this test stay in memory until the next Save.
    if (CSVDataObject* found = row("1003")) found->SetKey("年龄", "10000");
    AddItemTableInfo();
    DeleteItemTableInfo("1001");
    DeleteItemTableInfo("1002");
    DeleteAllTableInfo();
}

void DataManager::Load() {
    if (!folderExists(content().folder() / _loadPath)) {
        logError("The file not be found in this path. path:{}", (content().folder() / _loadPath).string());
        return;
    }
    const std::string file = _loadPath + _fileName + EXTENSION;
    if (!content().exists(file)) {
        logError("Could not read {}", file);
        return;
    }
    std::string text = content().readBytes(file);
    // Left in place, the mark would become part of the first heading, and a lookup by that name
    // would fail.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    // This comes before parsing, so a table in another encoding is refused whole and the log names
    // the line.
    if (const auto line = lineNotInUtf8(text)) {
        logError("{}:{}: the table {} is not UTF-8 text", file, *line, _fileName);
        return;
    }
    logDebug("       ~~~~~~~~~         {}", text);

    _table = CSVTable::CreateTable(_fileName, text, file);
    if (!_table) return;
    // A snapshot: later edits change the table but not this text.
    svc = _table->GetContent();
    logDebug("获取到数据{}", svc);
}

void DataManager::Save() {
    if (!checkTable()) return;
    const std::string text = _table->GetContent();
    if (!folderExists(_savePath)) logDebug("未找到路径, 已自动创建");
    const std::string file = _savePath + _fileName + EXTENSION;
    // An error code counts as true when it holds an error, so this branch is the failure.
    if (const std::error_code error = replaceFile(file, text)) {
        logError("Could not write {}: {}", file, error.message());
        return;
    }
    logDebug("保存到数据{}", text);
}

bool DataManager::checkTable() const {
    if (!_table) logError("The table is null.");
    return _table.has_value();
}

CSVDataObject* DataManager::row(const std::string& key) {
    // The pointer leads into the table, and SetItemTableInfo edits through it. Don't keep it
    // across an edit that adds or deletes rows.
    return checkTable() ? _table->GetDataObject(key) : nullptr;
}

}  // namespace Modularity
