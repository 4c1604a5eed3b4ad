#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace engine {

/// Owns every scene object and template, and makes the calls of the frame's phases. The Game drives it; game code
/// uses scene.h instead.
class World {
public:
    /// A new object outside the scene: a template, or part of a scene that is still being put together.
    SceneObject& makeDetached(std::string name, SceneObject* parent);
    /// Frees a tree that is not in the scene, or whose farewells have been made.
    void release(SceneObject& root);
    /// Brings detached trees into the scene, below `parent` if given, and creates what is active in them.
    void enter(const std::vector<SceneObject*>& trees, SceneObject* parent = nullptr);

    /// Top-level objects, by their serial.
    const std::map<std::uint64_t, SceneObject*>& roots() const { return roots_; }
    int objectCount() const { return sceneObjects_; }
    bool hasNamed(std::string_view name) const { return !byName_.group(name).empty(); }  ///< Active or not.
    SceneObject* firstActiveNamed(std::string_view name) const;
    SceneObject* firstActiveTagged(std::string_view tag) const;
    List<Ref<SceneObject>> allActiveTagged(std::string_view tag) const;

    void runFirstRuns();
    /// Makes the first runs that are owed, then one of the four phase calls on all who use it.
    void runPhase(Component::Call phase);
    void finishRemovals();

    enum class Ending { SceneChange, Quit };
    /// Disables all, says farewell to all, then frees all. A scene change spares templates and what is kept across
    /// scenes.
    void endScene(Ending ending);

private:
    friend class Component;
    friend class SceneObject;

    /// Objects by name or by tag, each group in order of creation.
    class Index {
    public:
        using Group = std::map<std::uint64_t, SceneObject*>;

        void add(const std::string& key, SceneObject& object);
        void remove(const std::string& key, const SceneObject& object);
        const Group& group(std::string_view key) const;

    private:
        std::unordered_map<std::string, Group> groups_;
    };

    void link(SceneObject& object, SceneObject* parent);
    void unlink(SceneObject& object);
    void destroy(SceneObject& object);
    void admit(SceneObject& object);
    void joinPhases(Component& component);
    void leavePhases(Component& component);
    void dismiss(const std::vector<Ref<SceneObject>>& trees);
    void dismiss(Component& component);
    static void sayFarewell(Component& component);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::map<std::uint64_t, SceneObject*> roots_;
    Index byName_;
    Index byTag_;
    std::array<std::vector<Component*>, Component::kPhaseCount> phases_;
    std::vector<Ref<Component>> awaitingFirstRun_;
    std::vector<Ref<SceneObject>> objectsToRemove_;
    std::vector<Ref<Component>> componentsToRemove_;
    std::uint64_t nextSerial_ = 1;
    int sceneObjects_ = 0;
};

}  // namespace engine
