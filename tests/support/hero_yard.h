#pragma once

#include "engine/animation/animator.h"
#include "engine/platform/input.h"
#include "support/firing_range.h"

/// One of the shipped heroes at the origin, with a stick and a view along +z, and a building 10 high from z = 12 to 28.
class HeroYard : public FiringRange {
protected:
    void yard(std::string_view kind, const std::string& more = "") {
        stage(fmt::format(R"(
- {{layer: 9, components: {{BoxCollider: {{size: [400, 4, 400], offset: [0, -2, 0]}}, LayerVariant: {{name: city}}}}}}
- {{use: templates/city/buildings/solid, with: {{height: 10}}, at: [0, 0, 20]}}
- {{use: templates/ui/canvas, children: [{{use: templates/ui/joystick}}]}}
- {{use: templates/heroes/{}}}
- {{use: templates/cameras/orbit, components: {{BaseMonoManager.CameraSpece.CameraFollow: {{slerpRotate: [0, 0, 0]}}}}}}
)",
                          kind) +
              more);
        frames(2);
    }

    void holdKey(std::string_view key, float time) {
        input().pressKey(key);
        seconds(time);
        input().releaseKey(key);
        frames();
    }

    static SceneObject& hero() { return named("Hero"); }
    static Animator& animator() { return hero().get<Animator>(); }
};
