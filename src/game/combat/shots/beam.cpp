/*
 * Keeps a laser beam alive between StartLazer and ExcitLazer out of three clones: a start effect,
 * an end effect and a textured line. While it is on, onFrame picks the end point from the game
 * manager and draw moves all three parts there. The index currentBeam must be valid in all three
 * template lists.
 */
#include "game/combat/shots/beam.h"

#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/render/line_renderer.h"
#include "game/core/game_manager.h"

void MagicBeamScript::describe(Description<MagicBeamScript>& d) {
    SETTINGS(d, beamLineRendererPrefab, beamStartPrefab, beamEndPrefab, currentBeam, beamEndOffset, textureScrollSpeed,
             textureLengthScale, endOffSetSlider, scrollSpeedSlider, textBeamName);
    STATE(d, isStartLazer, hitPint, beamStart, beamEnd, beam, line);
    OPERATIONS(d, StartLazer, ExcitLazer);
}

void MagicBeamScript::onFirstRun() {
    if (textBeamName) textBeamName->setText(beamLineRendererPrefab[currentBeam]->name());
    if (endOffSetSlider) endOffSetSlider->setValue(beamEndOffset);
    if (scrollSpeedSlider) scrollSpeedSlider->setValue(textureScrollSpeed);
}

void MagicBeamScript::StartLazer() {
    ExcitLazer();  // A beam that was left behind would burn its spot for good.
    beamStart = clone(*beamStartPrefab[currentBeam], object().position());
    beamStart->setParent(GameManager::Instance().player);
    beamEnd = clone(*beamEndPrefab[currentBeam], Vec3(0));
    beam = clone(*beamLineRendererPrefab[currentBeam], Vec3(0));
    line = beam->get<LineRenderer>();
    // Must be set before the call below, since onFrame returns at once while it is false.
    isStartLazer = true;
    onFrame();  // Or the end effect would strike the world's origin first.
}

// Empty parts are skipped, so this also works before the first beam, as StartLazer needs.
void MagicBeamScript::ExcitLazer() {
    for (const Ref<SceneObject>& part : {beamStart, beamEnd, beam}) {
        if (part) part->remove();
    }
    isStartLazer = false;
}

void MagicBeamScript::onFrame() {
    if (!isStartLazer) return;
    const GameManager& game = GameManager::Instance();
    hitPint = game.outPos ? game.outPos->position() + kUp : game.outPoint;
    // An aim point of exactly zero counts as no aim, and the beam then stays where it was last
    // drawn.
    if (hitPint != Vec3(0)) draw(object().position(), hitPint);
}

void MagicBeamScript::draw(const Vec3& from, const Vec3& to) {
    const Vec3 shortOfEnd = to - normalized(to) * beamEndOffset;
    line->points = {from, to};
    // Scaling by length keeps the pattern from stretching: 30 metres at 3 per repeat show it 10
    // times.
    line->material.textureScale = {distance(from, shortOfEnd) / textureLengthScale, 1};
    line->material.textureOffset.x -= frameTime() * textureScrollSpeed;

    beamStart->setPosition(from);
    beamStart->face(shortOfEnd);
    beamEnd->setPosition(to);
    beamEnd->face(GameManager::Instance().player->position());
}
