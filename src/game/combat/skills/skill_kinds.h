#pragma once

/// The form of the automatic fire.
enum class NormalSkillType {
    加特林,  ///< gatling
    激光,    ///< laser
};

enum class SpecialSkillType {
    火箭弹,  ///< rockets
    机器人,  ///< wingman drones
};

enum class GiftSkillType {
    超级强化,    ///< super power
    元气弹,      ///< energy ball
    超级激光,    ///< super laser
    黑洞,        ///< black hole
    回血,        ///< heal
    无敌加速跑,  ///< dash
    头顶激光,    ///< overhead laser
    捶地板,      ///< ground pound
};
