#pragma once

#include <deque>

#include "engine/content/scenes.h"
#include "engine/content/type_info.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// An object as content asks for it, once templates, overrides and placements are worked out.
struct ObjectPlan {
    struct ComponentPlan {
        std::string key;  ///< The type's full name, and "#..." if it has one.
        const TypeInfo* type = nullptr;
        const Node* node = nullptr;
        bool enabled = true;
        std::vector<const Node*> fields;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool shown = true;
    Vec3 at{0};
    Vec3 turn{0};
    Vec3 scale{1};
    std::vector<ComponentPlan> components;
    std::vector<ObjectPlan> children;
};

/// A load that stopped because the application is quitting.
class LoadAbandoned : public std::runtime_error {
public:
    LoadAbandoned() : std::runtime_error("the load was abandoned, since the game is quitting") {}
};

/// Reads the object format of docs/content.md. Its plans point into it, so it must outlive them.
class ObjectPlanner {
public:
    /// Far more than any scene needs (the city has about 4300), yet few enough to build in seconds. Content that
    /// multiplies past it is refused before it takes the memory.
    static constexpr std::size_t kMostObjects = 100'000;

    explicit ObjectPlanner(SceneKeys keys) : keys_(std::move(keys)) {}

    ObjectPlan planTemplate(const std::string& path);
    std::vector<ObjectPlan> planObjects(const Node& list);

private:
    void apply(const Node& node, ObjectPlan& plan, const Node* moreArguments = nullptr);
    void applyTemplate(const std::string& path, const Node& user, const Node* arguments, ObjectPlan& plan);
    void applyChildren(const Node& list, std::vector<ObjectPlan>& children);
    void add(const Node& entry, std::vector<ObjectPlan>& into);
    void addIncluded(const Node& entry, std::vector<ObjectPlan>& into);
    void addPlacements(const Node& entry, std::vector<ObjectPlan>& into);
    void addGrid(const Node& grid, std::vector<ObjectPlan>& into);
    bool chosen(const Node& entry) const;
    /// Counts objects that `where` asks for, before they are made.
    void count(std::size_t objects, const Node& where);

    /// Notes that `path` is being read until `close`, and gives its document with the arguments put in.
    const Node& open(const std::string& path, const Node& user, const Node* arguments);
    void close() {
        openFiles_.pop_back();
        uses_.pop_back();
    }

    SceneKeys keys_;
    std::deque<Node> madeNodes_;
    List<std::string> openFiles_;
    std::vector<const Node*> uses_;  ///< Where each file that is open was asked for.
    std::size_t planned_ = 0;
};

}  // namespace engine
