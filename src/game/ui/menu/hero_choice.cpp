/*
 * Runs the last choice before play. OnChooseRoleClick is the one method here that assigns the
 * choice: it redraws the panel, stores the skin's number and texture, and shows the model.
 * Playing, buying, borrowing and accepting the offer go through EnterGame, which uses that choice,
 * while refusing the offer starts with skin 0. Both ways end in enterWith, which sets the texture
 * once more and loads the game scene.
 */
#include "game/ui/menu/hero_choice.h"

#include "game/core/game_manager.h"
#include "game/core/scene_loader.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {
namespace {

// The strength at which a bar is full: 7 fills it to 7 / 10 = 0.7.
constexpr float kFullStrength = 10;

int modeNumber() {
    return static_cast<int>(vars().gameType);
}

}  // namespace

void ChooseRolePanel::describe(Description<ChooseRolePanel>& d) {
    d.extends<BasePanel>();
    STATE(d, chooseRole);
    OPERATIONS(d, OnChooseRoleClick, OnPlayClick, OnBuyClick, OnFreeClick, OnBackClick, OnYesClick, OnNoClick,
               OnCloseClick, EnterGame);
}

void ChooseRolePanel::OnChooseRoleClick(int id) {
    // An id past the last model is taken as the last one; it must not be negative.
    id = std::min(id, kShowModelCount - 1);
    const auto& skin = vars().playerConfig.skinInfos[id];
    const SceneObject& panel = object();

    const SceneObject& buttons = panel.child("ChooseRoleBord/RoleGroup");
    // The old choice loses its check before the new one gets it, so picking the same skin twice
    // leaves it checked.
    buttons.child(chooseRole).child("Check").hide();
    buttons.child(id).child("Check").show();
    labelAt(panel, "ChooseRoleBord/RoleName").text = skin.name;
    imageAt(panel, "InFoBord/Info_01/File").fill = skin.bloodStength / kFullStrength;
    imageAt(panel, "InFoBord/Info_02/File").fill = skin.fitStength / kFullStrength;
    imageAt(panel, "InFoBord/Info_03/File").fill = skin.speedStength / kFullStrength;
    labelAt(panel, "NoHave/Buy/Text").text = std::to_string(skin.coinPay);
    panel.child("NoHave").setShown(skin.isLock);
    panel.child("PlayBtn").setShown(!skin.isLock);

    chooseRole = id;
    logDebug("选择角色{}", id);
    vars().playerConfig.nowUseMarital = skin.spriteMaritalTexture;
    showModel(id);
}

void ChooseRolePanel::OnPlayClick() {
    const auto& skins = vars().playerConfig.skinInfos;
    // Later modes offer later skins, up to the last: with four skins, mode 1 offers skin 2, and
    // modes 2 and 3 both offer skin 3.
    const int stronger = std::min(modeNumber() + 1, skins.count() - 1);
    // The offer comes up only for skin 0, and only while the stronger skin is locked.
    if (chooseRole != 0 || !skins[stronger].isLock) {
        EnterGame();
    } else {
        logDebug("MODE{}", nameOf(vars().gameType));
        // Chosen before the player answers, so that a yes starts the game with the stronger skin.
        OnChooseRoleClick(stronger);
        showOffer(true);
    }
    logDebug("开始游戏");
}

void ChooseRolePanel::showOffer(bool shown) const {
    object().child("UserStrengthInGame").setShown(shown);
    object().child("PlayerShow_RawImg").setShown(!shown);
}

void ChooseRolePanel::OnYesClick() {
    enterAfterVideo("使用更强的英雄进入游戏[");
    logDebug("Yes");
}

void ChooseRolePanel::OnNoClick() {
    // The offer keeps its suit on show, for a player who is back here because the game could not be loaded.
    enterWith(0);
    logDebug("NO");
}

void ChooseRolePanel::OnCloseClick() {
    OnChooseRoleClick(modeNumber());
    showOffer(false);
    logDebug("关闭");
}

void ChooseRolePanel::OnFreeClick() {
    logDebug("免费使用英雄");
    enterAfterVideo("观看广告免费使用皮肤[");
}

// The label must end in an open bracket, which is closed here after the skin's number, as in
// "[2]".
void ChooseRolePanel::enterAfterVideo(std::string_view label) {
    offerVideo(fmt::format("{}{}]", label, chooseRole), [this] { EnterGame(); });
}

void ChooseRolePanel::OnBuyClick() {
    logDebug("购买皮肤");
    auto& skin = vars().playerConfig.skinInfos[chooseRole];
    // A negative amount takes the price away; if that fails, the skin stays locked and the game
    // does not start.
    if (!GameManager::Instance().GetCoin(-skin.coinPay)) return;
    skin.isLock = false;
    EnterGame();
}

void ChooseRolePanel::OnBackClick() {
    logDebug("返回");
    object().hide();
}

void ChooseRolePanel::EnterGame() {
    enterWith(chooseRole);
}

void ChooseRolePanel::enterWith(int skin) {
    // Set again here because a refused offer starts with skin 0 while the stronger one is still
    // chosen.
    vars().playerConfig.nowUseMarital = vars().playerConfig.skinInfos[skin].spriteMaritalTexture;
    logDebug("进入游戏");
    KorvaneLoadScene::Instance().LoadSync("GameScene");
}

}  // namespace BaseMonoManager::Panel
