/*
 * Serves everything that is read from one folder: raw bytes, parsed documents, templates, the
 * palette and typed assets. Paths pass through locate before the disk is touched, and all but the
 * raw bytes are kept in maps after the first request. Templates and the palette are built from
 * documents, so text that define has put in place reaches them if it comes before their first use.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/content/object_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::filesystem::path Content::locate(const std::string& file) const {
    const std::filesystem::path relative = std::filesystem::path(file).lexically_normal();
    // Normalising is purely textual: "a/../b" becomes "b", while "a/../../b" becomes "../b" and
    // shows its escape in the first part.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        fault(fmt::format("\"{}\" is not inside the content folder", file));
    }
    return folder_ / relative;
}

bool Content::exists(const std::string& file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(locate(file), ignored);
}

std::string Content::readBytes(const std::string& file) const {
    std::ifstream stream(locate(file), std::ios::binary);
    if (!exists(file) || !stream) fault(fmt::format("there is no readable file \"{}\" in {}", file, folder_.string()));
    filesRead_.insert(file);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

const Node& Content::document(const std::string& path) {
    if (!documents_.contains(path)) define(path, readBytes(path + ".yaml"));
    return documents_.at(path);
}

void Content::define(const std::string& path, const std::string& yaml) {
    documents_.insert_or_assign(path, Node::parse(yaml, path + ".yaml"));
}

SceneObject& Content::loadTemplate(const std::string& path) {
    // Loading may add further templates to the map; a std::map leaves this reference valid when it
    // grows.
    Ref<SceneObject>& kept = templates_[path];
    if (kept) return *kept;

    ObjectPlanner planner({});
    ObjectBuilder builder({planner.planTemplate(path)});
    // Kept before its fields are read, since they may lead back to this template.
    kept = builder.firstRoot();
    builder.loadFields();
    // Taking the roots stops the builder's destructor from releasing the template.
    return *builder.takeRoots().front();
}

const std::map<std::string, Color, std::less<>>& Content::palette() {
    if (!palette_.empty()) return palette_;
    for (const Node& entry : document("palette").entries()) {
        const std::optional<Color> color = Color::fromHex(entry.text());
        if (!color) entry.reject("expected a colour such as \"#ffcc00\"");
        palette_[entry.key()] = *color;
    }
    return palette_;
}

std::pair<void*, const std::string*> Content::keep(std::type_index type, const std::string& path,
                                                   const std::function<std::shared_ptr<void>()>& make) {
    // The empty entry goes in before make runs, so a nested request for the same type and path
    // finds it still empty and faults instead of recursing forever. If make throws, the entry is
    // erased and a later call can try again.
    const auto [entry, isNew] = assets_.try_emplace({type, path});
    if (isNew) {
        try {
            entry->second = make();
        } catch (...) {
            assets_.erase(entry);
            throw;
        }
    }
    if (!entry->second) fault(fmt::format("\"{}\" includes itself", path));
    return {entry->second.get(), &entry->first.second};
}

}  // namespace engine
