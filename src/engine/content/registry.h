#pragma once

#include <map>

#include "engine/content/description.h"

namespace engine {

/// The component types that content and scripts can name.
class Registry {
public:
    template <class... T>
    void add() {
        (add(typeOf<T>()), ...);
    }
    void add(const TypeInfo& type) { byName_[type.name] = &type; }

    /// By full name, or by the class's name alone where only one has it. Otherwise a Fault that says which it is.
    const TypeInfo& named(std::string_view name) const;
    /// As `named`, but null in place of the Fault.
    const TypeInfo* find(std::string_view name) const;

private:
    std::vector<const TypeInfo*> candidates(std::string_view name) const;

    std::map<std::string, const TypeInfo*, std::less<>> byName_;
};

}  // namespace engine
