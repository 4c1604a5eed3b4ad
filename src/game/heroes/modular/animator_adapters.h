#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace Modularity {

/// Sets parameters and layer weights on its hero's animator. Each hero has a subclass, by which the mover finds it.
class BaseAnimCtrl : public Component {
public:
    Ref<Animator> _anim;

    void SetAnim(std::string_view para, int para_2);
    void SetAnim(std::string_view para, float para_2);
    void SetAnim(std::string_view para, bool para_2);
    void SetAnim(std::string_view para);  ///< Raises a trigger.
    void SetLayerWeight(int para, float para_2);

private:
    void onCreate() override;
};

/// The brute's adapter.
class HulkAnimCtrl : public BaseAnimCtrl {
public:
    /// The footstep of the walk clips.
    void FoorAudio();

    static void describe(Description<HulkAnimCtrl>& d);
};

/// The flyer's adapter.
class ZAVAAnimCtrl : public BaseAnimCtrl {};

/// The adapter of a hero that only walks and runs.
class SprieAnimCtrl : public BaseAnimCtrl {};

}  // namespace Modularity

/// A fight component that does nothing.
class BaseEventCtrl : public Component {};
