#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// A class's name as content writes it: "Modularity.AirMove". The engine's own namespace is left out.
std::string nameOf(const std::type_info& type);

/// The members of one enum by name. A trailing "_" is no part of a name, so `NULL_` reads "NULL".
class EnumNames {
public:
    static constexpr int kLowest = -1;  ///< Members from here ...
    static constexpr int kRange = 40;   ///< ... to this many further have names.

    /// Takes one compiler-made function signature per value, which spells the member out if there is one.
    EnumNames(std::initializer_list<const char*> signatures);

    std::string name(int value) const;
    std::optional<int> value(std::string_view name) const;
    std::string listed() const;

private:
    std::vector<std::pair<int, std::string>> members_;
};

template <auto Value>
constexpr const char* signatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class E>
const EnumNames& enumNames() {
    static const EnumNames names = []<int... I>(std::integer_sequence<int, I...>) {
        return EnumNames{signatureWith<static_cast<E>(EnumNames::kLowest + I)>()...};
    }
    (std::make_integer_sequence<int, EnumNames::kRange>());
    return names;
}

template <class E>
requires std::is_enum_v<E> std::string nameOf(E member) {
    return enumNames<E>().name(static_cast<int>(member));
}

}  // namespace engine
