#pragma once

// These sit on a zombie's model, where its animation events arrive. Their effects are the model's siblings.

#include "game/modes/arena/zombie_blasts.h"

namespace ZiroruVirudSpace {

/// A boss's blows, and the hit and the rumble of the final boss's charge.
class BoosCallBack : public Component {
public:
    float duration = 0;        ///< Seconds that each rumble lasts.
    float shakeStrenght = 0;   ///< Degrees. A charge starts one every frame, and they add up.
    bool isAtkPlayer = false;  ///< This charge has hit.

    // Never read in play.
    int i = 0;

    /// 0 is a sweep that knocks back, 1 a bite, and 2 a slam that raises the spikes "SpikeWaveStone".
    void BoosAtkSkill(int skillType);
    void AtkEnd() {}

    static void describe(Description<BoosCallBack>& d);

private:
    void onFrame() override;
    bool knockPlayerWithin(float reach) const;
    void slam() const;
};

/// An elite's blast, with the effect "ExplosionRoundGreen 1". The elite lives on, but has only the one effect.
class JingYingCallBack : public Component {
public:
    void JingYingZiBao();

    static void describe(Description<JingYingCallBack>& d);
};

/// A dying bomber's explosion, which is the same in both arenas.
class DieBoom : public ::DieBoom {
public:
    static void describe(Description<DieBoom>& d);
};

}  // namespace ZiroruVirudSpace
