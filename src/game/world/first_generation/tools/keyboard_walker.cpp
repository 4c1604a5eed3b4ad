/*
 * Moves a character by keyboard, one physics step at a time. On the ground the keys set a new
 * direction; in the air the last one is kept and only gravity alters it, so a jump cannot be
 * steered. The sprint is switched after the move, so a new speed takes hold at the next step.
 */
#include "game/world/first_generation/tools/keyboard_walker.h"

#include "engine/physics/character.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace {

// Movespeed scales the jump and gravity alike, so the peak is jumpPower² × Movespeed / (2 ×
// gravity). By default that is about 1.04 when walking. A sprint reaches about 1.01 with this
// value, and would reach 1.73 with the walking gravity of 7.
constexpr float kSprintGravity = 12;
constexpr float kBottomOfWorld = -50;

bool eitherShift(bool (Input::*test)(std::string_view) const) {
    return (input().*test)("Left Shift") || (input().*test)("Right Shift");
}

}  // namespace

void TaskPlayer::describe(Description<TaskPlayer>& d) {
    SETTINGS(d, Movespeed, Sprintspeed, jumpPower, gravity, MaxFallNoDamage, mousespeed, minmouseY, maxmouseY);
    STATE(d, direction, RecordHeight, RotationX, RotationY, agretctCamera, m_screenpos);
}

void TaskPlayer::onFirstRun() {
    // Both are taken before any sprint overwrites them, since switchSprint() restores them from
    // here.
    RecordMovespeed = Movespeed;
    Recordgravity = gravity;
    playerController = object().get<Character>();
    PlayResurrectionPoints = findNamed("PlayResurrectionPoints");
}

void TaskPlayer::onPhysicsStep() {
    const auto& touches = input().touches();
    if (touches.size() == 1 && touches[0].began) m_screenpos = touches[0].position;

    if (playerController->grounded()) pushOffGround();
    direction.y -= gravity * frameTime();
    playerController->move(object().rotation() * direction * frameTime() * Movespeed);
    RotationY = glm::clamp(RotationY, minmouseY, maxmouseY);
    object().setRotation(fromYaw(RotationX));
    switchSprint();

    if (object().localPosition().y < kBottomOfWorld) object().setPosition(PlayResurrectionPoints->position());
    RecordHeight = std::max(RecordHeight, object().localPosition().y);
}

void TaskPlayer::pushOffGround() {
    const Vec2 axes = input().movementAxes();
    direction = {axes.x, input().keyPressed("Space") ? jumpPower : 0, axes.y};
    // A drop from a height of 7 to one of 2 is a fall of 5, which exceeds the default allowance by
    // 2.
    const float fall = std::exchange(RecordHeight, 0) - object().localPosition().y;
    if (fall > MaxFallNoDamage) logDebug("{}", fall - MaxFallNoDamage);
}

void TaskPlayer::switchSprint() {
    const bool shiftHeld = eitherShift(&Input::keyHeld);
    const bool begins =
        (input().keyHeld("W") && eitherShift(&Input::keyPressed)) || (shiftHeld && input().keyPressed("W"));
    if (begins && Movespeed != Sprintspeed) {
        gravity = kSprintGravity;
        Movespeed = Sprintspeed;
    }
    // The end is tested after the beginning, so it wins if both fall in one step.
    if ((shiftHeld && input().keyReleased("W")) || eitherShift(&Input::keyReleased)) {
        gravity = Recordgravity;
        Movespeed = RecordMovespeed;
    }
}
