#pragma once

#include "engine/animation/layer_player.h"
#include "engine/scene/component.h"

namespace engine {

/// The objects that one animator moves, with their rest poses.
class Puppet {
public:
    /// Joints of the rig that carry nothing are bare: play cannot tell where they are. All else is in play.
    enum class Parts { InPlay, Bare };

    /// Faults when something that the graph names is not there.
    Puppet(SceneObject& root, const AnimationGraph& graph);

    void pose(Parts which, std::span<const LayerPlayer> layers);
    void restBareJoints();
    /// Puts the joint and those above it in play for good. False if they all were.
    bool bringIntoPlay(const SceneObject& joint);
    /// Brings into play the joints on which something has been hung since the last look.
    void lookForLoads();

private:
    /// A described field of a component, for as long as that exists.
    template <class T>
    struct Setting {
        Ref<Component> component;
        T* field = nullptr;

        static Setting find(const SceneObject& object, std::string_view name);
        T* value() const { return component ? field : nullptr; }
    };

    struct Part {
        Ref<SceneObject> object;
        Channels channels;
        unsigned layers = 0;  ///< A bit for each layer that moves it.
        Pose rest;
        Setting<Color> color;
        Setting<float> opacity;

        void findColoring();
        void take(const Pose& pose) const;
    };

    std::vector<Part> parts_;  ///< By the graph's targets.
    std::vector<std::size_t> inPlay_;
    std::vector<std::size_t> bare_;
};

}  // namespace engine
