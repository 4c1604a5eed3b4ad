#pragma once

#include "game/core/singleton.h"
#include "game/util/csv_table.h"

namespace Modularity {

/// Loads one table from "Load/" in the content folder, and keeps a copy of it, with its edits, in "Save/" in the data
/// folder. Play does not use it. A missing table or row is logged; reading it then gives empty text, and writing it
/// changes nothing.
class DataManager : public BaseManager<DataManager> {
public:
    static constexpr const char* EXTENSION = ".csv";

    std::string _fileName = "TestTable";
    std::string svc;  ///< The table's text as it was loaded.

    std::string GetAllTableInfo(const std::string& _key);
    std::string GetItemTableInfo(const std::string& _key, const std::string& _item);
    /// The only edit that saves at once; the others are saved when the manager is disabled.
    void SetItemTableInfo(const std::string& _key, const std::string& _item, std::string newValue);
    /// Adds the fixed test row.
    void AddItemTableInfo();
    void DeleteItemTableInfo(const std::string& _key);
    void DeleteAllTableInfo();
    /// Runs every kind of edit on the test table, which ends up empty.
    void Test();

    static void describe(Description<DataManager>& d);

private:
    void onCreate() override;
    void onDisable() override { Save(); }

    void Load();
    void Save();
    bool checkTable() const;
    CSVDataObject* row(const std::string& key);

    std::string _loadPath;
    std::string _savePath;
    std::optional<CSVTable> _table;
};

}  // namespace Modularity
