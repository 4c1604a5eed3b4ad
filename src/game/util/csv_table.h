#pragma once

#include <optional>

#include "game/util/csv_row.h"

/// Comma-separated text as a table, keyed by its first column. What it refuses, it logs as an error.
class CSVTable {
public:
    /// Line 0 is the header; every other line is a row, even an empty one. Nothing when the text is malformed; the
    /// error then names the line of `file`, if there is one.
    static std::optional<CSVTable> CreateTable(std::string tableName, std::string tableContent,
                                               std::string_view file = {});

    CSVTable(std::string tableName, List<std::string> attributeKeys);

    const std::string& Name() const { return _name; }
    const List<std::string>& AtrributeKeys() const { return _atrributeKeys; }

    /// Null for a missing row. Good until the next row is added or deleted.
    CSVDataObject* GetDataObject(std::string_view dataMajorKey);
    CSVDataObject* operator[](std::string_view dataMajorKey) { return GetDataObject(dataMajorKey); }
    /// Never replaces a row. The new one takes the place that was freed last, or else goes to the end.
    void AddDataObject(std::string_view dataMajorKey, CSVDataObject value);
    void DeleteDataObject(std::string_view dataMajorKey);
    void DeleteAllDataObject();

    std::string GetFormat() const;
    /// The text to save.
    std::string GetContent() const;
    std::string ToString() const;
    /// The rows in order. Good until the next one is added or deleted.
    List<const CSVDataObject*> GetEnumerator() const;

private:
    std::optional<int> placeOf(std::string_view key) const;
    bool accepts(std::string_view key, const CSVDataObject& row) const;

    std::string _name;
    List<std::string> _atrributeKeys;
    List<std::optional<CSVDataObject>> _dataObjDic;  ///< A deleted row leaves a gap.
    List<int> gaps_;                                 ///< The latest last.
};
