/*
 * Turns comma-separated text into rows that are found by primary key, and writes them out again.
 * CreateTable checks the quotes of the whole text, then sends each line after the header through
 * parseRow and AddDataObject, where accepts has the last word. A deleted row leaves an empty
 * place, noted in gaps_, which a later row fills, so the other rows keep their places. Reading and
 * writing skip the empty places.
 */
#include "game/util/csv_table.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace {

/// Nothing when the line has more fields than the header, or two for one key.
std::optional<CSVDataObject> parseRow(std::string_view line, const List<std::string>& header) {
    const List<std::string> fields = split(line, ',');
    if (fields.count() > header.count()) return std::nullopt;

    CSVDataObject::Attributes attributes;
    std::set<std::string_view> keys;
    for (int i = 1; i < fields.count(); ++i) {
        // Names are compared after trimming, and only for the columns that this line fills. Column
        // 0 is the primary key's and takes no part.
        if (!keys.insert(trimmed(header[i])).second) return std::nullopt;
        attributes.emplace_back(trimmed(header[i]), trimmed(fields[i]));
    }
    // The header is handed on untrimmed, exactly as the table holds it, so that the two signatures
    // agree.
    return CSVDataObject(std::string(trimmed(fields[0])), std::move(attributes), header);
}

/// The format has no quoting, so a quote that opens and never closes is a mistake: what it seems to hold together would
/// be split, or taken with the quote.
bool hasOpenQuote(std::string_view line) {
    return std::ranges::any_of(split(line, ','),
                               [](const std::string& field) { return std::ranges::count(field, '"') % 2 == 1; });
}

/// "file:line: ", for an error.
std::string placeIn(std::string_view file, int line) {
    return file.empty() ? "" : fmt::format("{}:{}: ", file, line);
}

/// A field is trimmed together with its comma, so it loses only its leading white space.
void appendField(std::string& text, const std::string& field) {
    text += trimmed(field + ",");
}

}  // namespace

std::optional<CSVTable> CSVTable::CreateTable(std::string tableName, std::string tableContent, std::string_view file) {
    // With Windows line ends, the last header name would otherwise keep a carriage return, as the
    // header is not trimmed.
    std::erase(tableContent, '\r');
    const List<std::string> lines = split(tableContent, '\n');
    if (lines.count() < 2) {
        logError("{}The csv file is not csv table format.", placeIn(file, 1));
        return std::nullopt;
    }
    // Comes before the rows are parsed, so that a comma between quotes is reported as a quoting
    // mistake and not as a surplus field.
    for (int i = 0; i < lines.count(); ++i) {
        if (!hasOpenQuote(lines[i])) continue;
        logError("{}A quote in the table {} is not closed; the format has no quoting.", placeIn(file, i + 1),
                 tableName);
        return std::nullopt;
    }

    CSVTable table(std::move(tableName), split(lines[0], ','));
    for (int i = 1; i < lines.count(); ++i) {
        const std::optional<CSVDataObject> row = parseRow(lines[i], table._atrributeKeys);
        if (!row) {
            logError("{}Line {} of the table {} does not fit its header.", placeIn(file, i + 1), i + 1, table._name);
            return std::nullopt;
        }
        // A row that does not fit the header gives up the whole table, but one that is refused
        // here, such as a second row with the same key, is only logged and left out.
        table.AddDataObject(row->ID(), *row);
    }
    return table;
}

CSVTable::CSVTable(std::string tableName, List<std::string> attributeKeys)
    : _name(std::move(tableName)), _atrributeKeys(std::move(attributeKeys)) {}

CSVDataObject* CSVTable::GetDataObject(std::string_view dataMajorKey) {
    if (const auto place = placeOf(dataMajorKey)) return &*_dataObjDic[*place];
    logError("The table not include data of this key.{}", dataMajorKey);
    return nullptr;
}

void CSVTable::AddDataObject(std::string_view dataMajorKey, CSVDataObject value) {
    if (!accepts(dataMajorKey, value)) return;
    // After deleting places 0 and 2 in that order, the next row goes to place 2, the one after it
    // to place 0, and a third to the end.
    if (gaps_.empty()) {
        _dataObjDic.push_back(std::move(value));
    } else {
        _dataObjDic[gaps_.back()] = std::move(value);
        gaps_.pop_back();
    }
}

void CSVTable::DeleteDataObject(std::string_view dataMajorKey) {
    if (const auto place = placeOf(dataMajorKey)) {
        // Emptied and not erased, because erasing would shift the later rows and make the indices
        // in gaps_ wrong.
        _dataObjDic[*place].reset();
        gaps_.push_back(*place);
    } else {
        logError("The table not include the key.");
    }
}

void CSVTable::DeleteAllDataObject() {
    _dataObjDic.clear();
    // Old gaps would point into a list that has no places any more.
    gaps_.clear();
}

std::string CSVTable::GetFormat() const {
    return csvSignature(_atrributeKeys);
}

std::string CSVTable::GetContent() const {
    std::string text;
    for (const std::string& key : _atrributeKeys) appendField(text, key);
    // Drops the comma after the last name. A table without columns has no text to shorten.
    if (!text.empty()) text.pop_back();

    const List<const CSVDataObject*> rows = GetEnumerator();
    if (rows.empty()) logWarning("The table is empty, fuction named 'GetContent()' will just retrun key's list.");
    for (const CSVDataObject* row : rows) {
        text += "\n" + row->ID() + ",";
        for (const auto& [key, value] : row->GetEnumerator()) appendField(text, value);
        // Removes the comma after the last value, or the one after the key when the row has no
        // attributes. A row without its last fields is written just as short: 7,Sword stays
        // 7,Sword.
        text.pop_back();
    }
    return text;
}

std::string CSVTable::ToString() const {
    std::string text;
    for (const CSVDataObject* row : GetEnumerator()) text += row->ToString() + "\n";
    return text;
}

List<const CSVDataObject*> CSVTable::GetEnumerator() const {
    List<const CSVDataObject*> rows;
    for (const auto& row : _dataObjDic) {
        if (row) rows.push_back(&*row);
    }
    return rows;
}

// Walks the list from the start, so every lookup, addition and deletion by key takes longer as the
// table grows.
std::optional<int> CSVTable::placeOf(std::string_view key) const {
    for (int i = 0; i < _dataObjDic.count(); ++i) {
        if (_dataObjDic[i] && _dataObjDic[i]->ID() == key) return i;
    }
    return std::nullopt;
}

// Checks the cheap conditions first and stops at the first that fails, so a refused row logs one
// reason. The signature covers the names of the columns as well as their order.
bool CSVTable::accepts(std::string_view key, const CSVDataObject& row) const {
    if (key != row.ID()) {
        logError("所设对象的主键值与给定主键值不同！设置失败！");
        return false;
    }
    if (row.GetFormat() != GetFormat()) {
        logError("所设对象的的签名与表的签名不同！设置失败！");
        return false;
    }
    if (placeOf(key)) {
        logError("表中已经存在主键为 '{}' 的对象！设置失败！", key);
        return false;
    }
    // Attribute names are checked along with the values. A comma or line break in either would
    // shift the columns or rows when the saved text is read back.
    const auto canBeSaved = [](const auto& entry) { return checkCsvField(entry.first) && checkCsvField(entry.second); };
    return checkCsvField(key) && std::ranges::all_of(row.GetEnumerator(), canBeSaved);
}
