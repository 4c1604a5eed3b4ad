/*
 * Holds a row's attributes as a list of pairs and finds one by searching the keys in column order.
 * The row also carries its full header, from which GetFormat makes the signature that a table
 * compares with its own. SetKey passes new values through checkCsvField, as a table does with the
 * rows it takes in.
 */
#include "game/util/csv_row.h"

#include "engine/base/log.h"

namespace {

// As a projection this makes the searches compare only the key, yet return the whole pair.
constexpr auto kKeyOf = &CSVDataObject::Attributes::value_type::first;

}  // namespace

CSVDataObject::CSVDataObject(std::string major, Attributes atrributeDic, List<std::string> allKeys)
    : _major(std::move(major)), _allKeys(std::move(allKeys)), _atrributesDic(std::move(atrributeDic)) {}

// In a row that CSVTable has parsed, the first column is not an attribute; ID() gives it.
std::string CSVDataObject::GetValue(std::string_view key) const {
    const auto attribute = std::ranges::find(_atrributesDic, key, kKeyOf);
    if (attribute != _atrributesDic.end()) return attribute->second;
    logError("The data not include value of this key.");
    return {};
}

void CSVDataObject::SetKey(std::string_view key, std::string value) {
    const auto attribute = std::ranges::find(_atrributesDic, key, kKeyOf);
    if (attribute == _atrributesDic.end()) {
        logError("The data not include the key.");
    } else if (checkCsvField(value)) {
        attribute->second = std::move(value);
    }
}

std::string CSVDataObject::GetFormat() const {
    // Made from the header, not the attributes, so a row that lacks its last fields still matches
    // its table.
    return csvSignature(_allKeys);
}

std::string CSVDataObject::ToString() const {
    std::string text;
    for (const auto& [key, value] : _atrributesDic) text += key + ": " + value + ".  ";
    return text;
}

std::string csvSignature(const List<std::string>& keys) {
    std::string signature;
    for (const std::string& key : keys) signature += key + "-";
    return signature;
}

bool checkCsvField(std::string_view text) {
    const bool fits = text.find_first_of(",\r\n") == text.npos;
    if (!fits) logError("A table cannot hold a comma or a line break: \"{}\"", text);
    return fits;
}
