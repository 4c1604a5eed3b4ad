#pragma once

/// The kinds of things that content and all modes agree on.
namespace ScencePanemlType {

enum class GameType { GTA_GAME, MISSION_GAME, SIEGE_GAME, Survival_GAME, GUN_GAME };

enum class EnemyType {
    普通敌人,    ///< soldier
    RPG敌人,     ///< rocket soldier
    装甲车,      ///< armoured car
    武装直升机,  ///< helicopter
    坦克,        ///< tank
    NPC,
};

enum class TankType { 美式坦克 };

enum class ArticlesType {
    电线杆,    ///< utility pole
    坦克炮口,  ///< tank muzzle
};

enum class JinnegEffectType {
    无敌冲刺,  ///< dash
    激光特效,  ///< laser
    黑洞,      ///< black hole
    捶地板,    ///< ground pound
    恢复效果,  ///< heal
    升级特效,  ///< level-up
    普通攻击,  ///< normal attack
    持物攻击,  ///< attack while holding
    能量弹,    ///< energy ball
    超级强化,  ///< super power
    NULL_,
};

enum class WeaponsType {
    普通子弹,  ///< normal bullet
    加特林,    ///< gatling
    霰弹枪,    ///< shotgun
    能量弹,    ///< energy ball
    激光,      ///< laser
    火箭弹,    ///< rocket
    NULL_,
};

enum class PropType {
    血包,      ///< health pack
    速度,      ///< speed
    子弹时间,  ///< bullet time
    弹幕1,     ///< first barrage
    弹幕2,     ///< second barrage
    NULL_,
    护盾,  ///< shield
    哨炮,  ///< sentry gun
    黑洞,  ///< black hole
};

enum class MessionType {
    击杀普通敌人,          ///< kill soldiers
    到达指定地点,          ///< reach a place
    抢夺目标点车辆,        ///< seize the vehicle at the target
    击杀吉普车,            ///< kill jeeps
    击杀吉普车与普通敌人,  ///< kill jeeps and soldiers
    击杀坦克与普通敌人,    ///< kill tanks and soldiers
    摧毁车辆,              ///< destroy vehicles
};

enum class SoundType {
    None,
    BG,            ///< music of the menu and the city
    BTN01,         ///< button click
    攻击,          ///< attack
    加特林,        ///< gatling
    小激光,        ///< small laser
    超级强化,      ///< super power
    恢复,          ///< heal
    黑洞,          ///< black hole
    超级激光,      ///< super laser
    移动脚步,      ///< footsteps
    坦克开炮,      ///< tank fires
    装甲车开炮,    ///< armoured car fires
    飞机开炮,      ///< aircraft fires
    普通敌人攻击,  ///< soldier attacks
    机器人,        ///< robot
    机器人攻击,    ///< robot attacks
    飞弹,          ///< missile
    元气弹,        ///< energy ball
    飞弹爆炸,      ///< missile explodes
    DIE,
    机甲移动,  ///< mech moves
    获得金币,  ///< coin picked up
    BG2,       ///< music of the sniper mode
    栓狙拉栓,  ///< rifle bolt
    栓狙换弹,  ///< rifle reload
    呐喊,      ///< shout
    爆头,      ///< head shot
    碎尸,      ///< body bursts
    僵尸被击,  ///< zombie hit
    子弹时间,  ///< bullet time
};

}  // namespace ScencePanemlType

using namespace ScencePanemlType;
