/*
 * Builds the sniper's world with a hidden template of every zombie kind, and clones from these to
 * put zombies where a test wants them. The other helpers reach the level, the medic, the rifle and
 * the ticker, each looked up anew at every call.
 */
#pragma once

#include <fmt/core.h>

#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/modes/sniper/rifle/rifle.h"
#include "game/modes/sniper/zombies/zombie.h"
#include "game/ui/widgets.h"
#include "support/game_test.h"

/// The sniper's world before its first level, with the medic at her post, (2, 0, 0).
class SniperYard : public GameTest {
protected:
    using Zombie = GunsModeSpace::EnemyCtrl;

    // Templates are named after their kind, which is how spawn and dummy find them. They stay
    // hidden, so no zombie is about until a test clones one and shows it.
    SniperYard() {
        std::string objects = "- use: templates/ads_front\n- include: scenes/sniper/world\n";
        for (const char* kind : {"walker", "crawler", "screamer", "spitter", "exploder", "tank", "boss", "final_boss"})
            objects += fmt::format("- {{name: {0}, use: templates/sniper/zombies/{0}, shown: false}}\n", kind);
        stage(objects);
        jane().object().setPosition({2, 0, 0});
        frames(3);
    }

    static GunsModeSpace::GunLvCtrl& level() { return the<GunsModeSpace::GunLvCtrl>(); }
    static GunsModeSpace::JaneCtr& jane() { return the<GunsModeSpace::JaneCtr>(); }
    static GunsModeSpace::PlayerCtrl& rifle() { return the<GunsModeSpace::PlayerCtrl>(); }
    static int healthLost() { return jane().defcultHP - jane()._hp; }
    // Joins both labels with a bar, so one comparison checks the two: "a" and "b" read "a|b".
    static std::string ticker() {
        return labelAt(named("Ticker"), "Text").text + "|" + labelAt(named("Ticker"), "Text (1)").text;
    }

    static Ref<Zombie> spawn(std::string_view kind, const Vec3& at) {
        SceneObject& zombie = clone(named(kind), at);
        zombie.show();
        return zombie.get<Zombie>();
    }
    /// One that stays where it is put, with 1000 health.
    static Ref<Zombie> dummy(const Vec3& at, std::string_view kind = "walker") {
        // Speeds and health are set while the clone is still hidden, so it is never shown with its
        // template's values.
        Zombie& zombie = clone(named(kind), at).get<Zombie>();
        zombie.walkDefcultSpeed = zombie.runDefcultSpeed = 0;
        zombie.blood = 1000;
        zombie.object().show();
        return zombie;
    }
    static void killAll() {
        for (const Ref<SceneObject> zombie : level()._enemyList) zombie->send("BeAttack", 100000);
    }

    void lookThroughScopeAt(const Vec3& point) {
        // OpenLen takes no argument, so the point has to be set before it is called.
        level().posLen = point;
        level().OpenLen();
        seconds(0.5f);
    }
};
