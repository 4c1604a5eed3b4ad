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

    /// Lets scripts reach a record that is no component, such as the game's configuration, by a name.
    void addRecord(const std::string& name, Place (*locate)()) { records_[name] = locate; }
    /// An empty place for a name that no record has.
    Place findRecord(std::string_view name) const {
        const auto found = records_.find(name);
        return found == records_.end() ? Place() : found->second();
    }

private:
    std::vector<const TypeInfo*> candidates(std::string_view name) const;

    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::map<std::string, Place (*)(), std::less<>> records_;
};

}  // namespace engine
