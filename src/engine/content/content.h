#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include "engine/base/services.h"
#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/scene/ref.h"

namespace engine {

class SceneObject;

/// The content folder and all that has been read from it. Paths are relative to the folder and cannot leave it.
class Content {
public:
    explicit Content(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    bool exists(const std::string& file) const;
    std::string readBytes(const std::string& file) const;
    const std::set<std::string>& filesRead() const { return filesRead_; }
    /// The parsed `<path>.yaml`.
    const Node& document(const std::string& path);
    /// Makes `yaml` stand for `<path>.yaml`, as a test's small fixture does.
    void define(const std::string& path, const std::string& yaml);

    /// The template at `path`, built on first use and kept for the run. It is live data: a change reaches later clones.
    SceneObject& loadTemplate(const std::string& path);

    /// The named colours of palette.yaml.
    const std::map<std::string, Color, std::less<>>& palette();

    /// What `make` gave for this type and path the first time, and the path as it is stored. See loadAsset.
    std::pair<void*, const std::string*> keep(std::type_index type, const std::string& path,
                                              const std::function<std::shared_ptr<void>()>& make);

private:
    std::filesystem::path locate(const std::string& file) const;

    std::filesystem::path folder_;
    mutable std::set<std::string> filesRead_;
    std::map<std::string, Node> documents_;
    std::map<std::string, Ref<SceneObject>> templates_;
    std::map<std::string, Color, std::less<>> palette_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
};

inline Content& content() {
    return service<Content>();
}

}  // namespace engine
