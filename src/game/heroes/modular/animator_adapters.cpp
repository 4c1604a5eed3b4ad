/*
 * Passes a hero's animation requests on to the Animator found on its own object at creation, and
 * plays the brute's footstep sound.
 */
#include "game/heroes/modular/animator_adapters.h"

#include "engine/animation/animator.h"
#include "game/core/audio_manager.h"

namespace Modularity {

void BaseAnimCtrl::onCreate() {
    _anim = object().find<Animator>();
}

// The argument's type picks the kind of parameter: 1 sets a whole number, 1.0f a number and true a
// flag. A plain 1.0 is ambiguous and does not compile.
void BaseAnimCtrl::SetAnim(std::string_view para, int para_2) {
    _anim->setWhole(para, para_2);
}

void BaseAnimCtrl::SetAnim(std::string_view para, float para_2) {
    _anim->setNumber(para, para_2);
}

void BaseAnimCtrl::SetAnim(std::string_view para, bool para_2) {
    _anim->setFlag(para, para_2);
}

void BaseAnimCtrl::SetAnim(std::string_view para) {
    _anim->trigger(para);
}

void BaseAnimCtrl::SetLayerWeight(int para, float para_2) {
    _anim->setLayerWeight(para, para_2);
}

void HulkAnimCtrl::describe(Description<HulkAnimCtrl>& d) {
    OPERATIONS(d, FoorAudio);
}

void HulkAnimCtrl::FoorAudio() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::移动脚步);
}

}  // namespace Modularity
