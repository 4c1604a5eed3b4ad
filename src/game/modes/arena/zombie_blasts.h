#pragma once

#include "game/prelude.h"

/// Hurts the player if it is nearer to `source` than `reach`, and says whether it was.
bool hurtPlayerWithin(const SceneObject& source, float reach, int damage);

/// The damage of an elite's self-blast.
void blastPlayerNear(const SceneObject& elite);

/// On a zombie's model, for its animation events: an explosion that hits every zombie near the player. The effect is
/// its sibling "SmallExplosionFire".
class DieBoom : public Component {
public:
    void Expore();
    void CloseEffect();
    /// The gaits raise this at each footfall; these zombies walk silently.
    void MoveAudio() {}

    static void describe(Description<DieBoom>& d);

private:
    SceneObject& effect() const;
};
