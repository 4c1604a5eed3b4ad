#pragma once

#include "game/prelude.h"

/// An open black hole: it draws in the units round the hero, and then collapses and takes them with it. It runs on its
/// own object, so that nothing is left hanging in the air if the hero goes first.
class BlackHole : public Component {
public:
    static constexpr int kDamage = 1000;

    struct Rules {
        float ahead = 10;  ///< Metres in front of the camera.
        /// Picks the victims round the hero's position, and stops them from steering.
        std::function<List<Ref<SceneObject>>(const Vec3& hero)> seize;
        float pullTime = 3;                        ///< Seconds until the collapse. A victim takes up to two more.
        Ref<SceneObject> explosion;                ///< A template for the collapse, if any.
        std::function<void(SceneObject&)> finish;  ///< What a victim gets in place of `kDamage`.
    };

    static void open(const SceneObject& model, SceneObject& hero, Rules rules);

private:
    Routine run(Ref<SceneObject> hero, Rules rules);
    void collapse(const List<Ref<SceneObject>>& victims, const Rules& rules);
};
