#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

/// One row of a CSVTable: a primary key, and text attributes in column order.
class CSVDataObject {
public:
    using Attributes = List<std::pair<std::string, std::string>>;

    /// `allKeys` is the header that the row is made for, the primary key's column first.
    CSVDataObject(std::string major, Attributes atrributeDic, List<std::string> allKeys);

    const std::string& ID() const { return _major; }
    const List<std::string>& AllKeys() const { return _allKeys; }

    /// Empty, with a logged error, for a key that the row lacks.
    std::string GetValue(std::string_view key) const;
    std::string operator[](std::string_view key) const { return GetValue(key); }
    /// Replaces a value. A key that the row lacks, or a value that cannot be saved, is refused with a logged error.
    void SetKey(std::string_view key, std::string value);

    std::string GetFormat() const;
    std::string ToString() const;
    const Attributes& GetEnumerator() const { return _atrributesDic; }

private:
    std::string _major;
    List<std::string> _allKeys;
    Attributes _atrributesDic;
};

/// What a row and a table must have in common: "ID-Name-".
std::string csvSignature(const List<std::string>& keys);
/// The format has no quoting, so a comma or a line break cannot be saved. Logs an error when the text has one.
bool checkCsvField(std::string_view text);
