#pragma once

#include "game/prelude.h"

namespace GunsModeSpace {

inline constexpr float kScopeStageTime = 0.2f;  ///< Seconds that the scope takes to swing round, or to zoom.

/// The rifle on the rooftop, through which the camera looks. The skills are further components on its object.
class PlayerCtrl : public Component {
public:
    Vec2 maxDisY{0};                ///< The least and the most yaw, in degrees within [0, 360).
    Vec2 maxDisX{0};                ///< The same for its pitch.
    float y_Speed = 1;              ///< Degrees of yaw for each unit of aim input.
    float x_Speed = 1;              ///< The same for its pitch.
    Ref<SceneObject> bullect;       ///< The bullet's template, whose damage the shop raises.
    Ref<SceneObject> bullectTrans;  ///< The muzzle.
    float force = 1;                ///< Times the force of a launch.
    int magazineMax = 0;
    int magazineHave = 0;
    float horHouZuoLi = 0.2f;    ///< Units by which a shot may kick the aim point to either side.
    float verHouZuoLi = 0.3f;    ///< The least that it kicks it up; the most is twice that.
    Ref<SceneObject> skilTrans;  ///< The parent of the skills' buttons.

    // What is armed for the next shot.
    bool isBaoLieJian = false;      ///< The explosive shell.
    bool isDuoChongBaoTou = false;  ///< The multi-headshot.
    bool isYinYouQi = false;        ///< The lure.

    /// One step of aim input.
    void Move(Vec2 movement);
    /// Swings to the point, then zooms in, then shows the scope.
    void SetNewLook(const Vec3& point);
    /// Tracks a zombie for a moment, until the player aims or fires.
    void SetXiFu(Ref<SceneObject> zombie) { start(lockOn(zombie)); }
    void Shoot();
    /// The recoil, by which the aim point jumps.
    void SetHouZuoLi(const Vec3& offset);
    /// Fires the mass confusion.
    void AllFreeZing();
    /// Puts a skill's button into its cool-down.
    void IceSkill(Ref<SceneObject> button, float seconds);
    /// The sound of the bolt.
    void ShuanJuShangTang();

    static void describe(Description<PlayerCtrl>& d);

private:
    void onFirstRun() override;
    void zoomIn();
    Routine lockOn(Ref<SceneObject> zombie);
    void fireWhatIsArmed();
    void fireBullet();

    bool canCelMove = false;  ///< A lock-on may go on.
};

/// The scene's rifle.
PlayerCtrl& rifle();

}  // namespace GunsModeSpace
