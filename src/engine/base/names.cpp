/*
 * Turns types and enum members into readable names. Type names are demangled and stripped of
 * namespaces that readers need not see. Enum members are cut out of compiler-made function
 * signatures and kept as pairs of number and name, which the lookups walk in either direction. A
 * number without a name is given as digits.
 */
#include "engine/base/names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

void replaceAll(std::string& text, std::string_view old, std::string_view replacement) {
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
}

/// "... [with auto Value = Kind::Member]" names a member, "... = (Kind)7]" names none.
std::string_view memberIn(std::string_view signature) {
    std::string_view value = signature.substr(signature.rfind("= ") + 2);
    value.remove_suffix(1);
    if (value.starts_with('(')) return {};
    // Keeps what follows the last colon. Without a colon, rfind gives npos, and npos + 1 is 0, so
    // nothing is cut.
    value.remove_prefix(value.rfind(':') + 1);
    if (value.ends_with('_')) value.remove_suffix(1);
    return value;
}

}  // namespace

std::string nameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = plain ? plain.get() : type.name();
    // The qualifiers must go before "::" becomes ".", or they would no longer match.
    replaceAll(name, "(anonymous namespace)::", "");
    replaceAll(name, "engine::", "");
    replaceAll(name, "::", ".");
    return name;
}

EnumNames::EnumNames(std::initializer_list<const char*> signatures) {
    int value = kLowest;
    for (const char* signature : signatures) {
        if (const std::string_view member = memberIn(signature); !member.empty()) members_.emplace_back(value, member);
        // Nameless values count too, as the signatures run in order from kLowest: the first is for
        // -1, the second for 0.
        ++value;
    }
}

std::string EnumNames::name(int value) const {
    for (const auto& [number, name] : members_) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

std::optional<int> EnumNames::value(std::string_view name) const {
    for (const auto& member : members_) {
        if (member.second == name) return member.first;
    }
    return {};
}

std::string EnumNames::listed() const {
    std::string all;
    for (const auto& member : members_) all += (all.empty() ? "" : ", ") + member.second;
    return all;
}

}  // namespace engine
