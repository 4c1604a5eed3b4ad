/*
 * Finds the TypeInfo for a name written in content: an exact full name wins, and otherwise the
 * name must end exactly one registered name.
 */
#include "engine/content/registry.h"

#include <fmt/core.h>

namespace engine {

std::vector<const TypeInfo*> Registry::candidates(std::string_view name) const {
    if (const auto exact = byName_.find(name); exact != byName_.end()) return {exact->second};
    // The dot makes whole name parts match: "Move" finds "Modularity.Move" but not
    // "Modularity.AirMove".
    const std::string ending = fmt::format(".{}", name);
    std::vector<const TypeInfo*> found;
    for (const auto& [fullName, type] : byName_) {
        if (fullName.ends_with(ending)) found.push_back(type);
    }
    return found;
}

const TypeInfo* Registry::find(std::string_view name) const {
    const auto found = candidates(name);
    return found.size() == 1 ? found.front() : nullptr;
}

const TypeInfo& Registry::named(std::string_view name) const {
    const auto found = candidates(name);
    if (found.empty()) fault(fmt::format("there is no component \"{}\"", name));
    if (found.size() > 1) fault(fmt::format("\"{}\" could be {} or {}", name, found[0]->name, found[1]->name));
    return *found.front();
}

}  // namespace engine
