#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class LineRenderer;
class Slider;
}  // namespace engine

/// Draws the super laser from its object to the locked target or the aim point. The end effect does the damage.
class MagicBeamScript : public Component {
public:
    // Templates, one of each for every look of the beam.
    List<Ref<SceneObject>> beamLineRendererPrefab;
    List<Ref<SceneObject>> beamStartPrefab;
    List<Ref<SceneObject>> beamEndPrefab;
    int currentBeam = 0;

    float beamEndOffset = 1;
    float textureScrollSpeed = 8;  ///< Repeats of the pattern per second.
    float textureLengthScale = 3;  ///< Metres for each repeat.

    // Optional controls that show the settings.
    Ref<Slider> endOffSetSlider;
    Ref<Slider> scrollSpeedSlider;
    Ref<Label> textBeamName;

    bool isStartLazer = false;
    Vec3 hitPint{0};  ///< Where the beam ends.

    void StartLazer();
    void ExcitLazer();
    /// Does nothing.
    void CreatLayzer(Vec3 /*startPos*/, Vec3 /*originPos*/, float /*durationTime*/, int /*layzerType*/) {}

    static void describe(Description<MagicBeamScript>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    void draw(const Vec3& from, const Vec3& to);

    Ref<SceneObject> beamStart;
    Ref<SceneObject> beamEnd;
    Ref<SceneObject> beam;
    Ref<LineRenderer> line;
};
