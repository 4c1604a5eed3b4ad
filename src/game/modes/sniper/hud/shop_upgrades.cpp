// What ShopPanel's items do to the rifle.

#include "engine/scene/scene.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/hud/shop.h"
#include "game/modes/sniper/rifle/bullet.h"
#include "game/modes/sniper/rifle/rifle.h"
#include "game/modes/sniper/skills/explosive_shell.h"
#include "game/modes/sniper/skills/lure.h"
#include "game/modes/sniper/skills/mass_confusion.h"
#include "game/modes/sniper/skills/multi_headshot.h"

namespace GunsModeSpace {
namespace {

constexpr int kDamageStep = 50;
constexpr int kMagazineStep = 2;

// The skills sit on the rifle's own object, so the type alone is enough to find one. What an
// upgrade changes is up to the skill.
template <class Skill>
void upgrade() {
    rifle().object().get<Skill>().upgrade();
}

}  // namespace

void ShopPanel::OnBaoLieDanLevelUP() {
    upgrade<BaoLieJian>();
}

void ShopPanel::OnDuoChongBaoTouLevelUP() {
    upgrade<DuoChongBaoTou>();
}

void ShopPanel::OnYinYouDan() {
    upgrade<YinUpiQi>();
}

void ShopPanel::OnKunHuoDan() {
    upgrade<AllConfused>();
}

void ShopPanel::OnCD() {
    upgrade<CoolingAcceleratedSkill>();
}

void ShopPanel::OnChuanJiaDan() {
    upgrade<ChuanJiaDamSkill>();
}

void ShopPanel::OnChuChan() {
    upgrade<Shivers>();
}

void ShopPanel::OnDamage() {
    // Purchases add up: three of them raise the attack by 150.
    rifle().bullect->get<MorvixProjectileScript>().atk += kDamageStep;
}

void ShopPanel::OnMagazine() {
    // The limit is raised before the refill: a magazine of 5 becomes 7 with all 7 loaded, however
    // few were left.
    rifle().magazineMax += kMagazineStep;
    rifle().magazineHave = rifle().magazineMax;
    hud().showMagazine();
    // The refill may follow an empty magazine, in which case the fire button is still hidden and
    // has to be brought back.
    hud().endAmmunitionWarnings();
}

}  // namespace GunsModeSpace
