#pragma once

#include "game/prelude.h"

namespace GunsModeSpace {

/// Something that the shop sells for the rifle. Each kind has a table, with a row of values for every level.
class MainBodySkill : public Component {
public:
    /// How often the shop sells one item: the first unlocks a skill, the others raise its level.
    static constexpr int kPurchases = 3;

    enum class SkillType {
        NULL_,
        炸裂弹,    ///< explosive shell
        多重爆头,  ///< multi-headshot
        引诱器,    ///< lure
        全体困惑,  ///< mass confusion
        消除颤抖,  ///< steady aim
        冷却加速,  ///< fast cool-down
        穿甲弹,    ///< armour piercing
    };

    bool Lock = true;  ///< Not bought yet.
    int Level = 0;

    // Never read in play.
    int Damage = 0;
    SkillType skillType = SkillType::NULL_;

    /// One purchase.
    void upgrade();

    static void describe(Description<MainBodySkill>& d);

protected:
    static constexpr const char* kRowForEveryLevel = "a table row for every level that the shop can reach";
    template <class Row>
    bool coversEveryLevel(const List<Row>& table) const {
        return table.count() > Level + kPurchases - (Lock ? 1 : 0);
    }
};

/// A skill that the player uses, and that then cools down.
class InitiativeSkill : public MainBodySkill {
public:
    // Never read in play: the table's row has the cool-down.
    float CD = 0;

    static void describe(Description<InitiativeSkill>& d);

protected:
    /// A copy of a device on the ground that the scope points at, to be set up before its first run.
    static SceneObject& dropAtAimPoint(const SceneObject& device);
};

/// A skill that acts by itself once it is bought.
class PassivitySkill : public MainBodySkill {};

}  // namespace GunsModeSpace
