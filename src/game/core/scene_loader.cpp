#include "game/core/scene_loader.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/content/scenes.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager::LOAD {

void KorvaneLoadScene::describe(Description<KorvaneLoadScene>& d) {
    SETTINGS(d, slider, sliderText);
    STATE(d, currentProgress, targetProgress);
    OPERATIONS(d, LoadSync);
}

void KorvaneLoadScene::onFirstRun() {
    object().child("VersionText").get<Label>().text = vars().gameConfig.gameVersion;
}

void KorvaneLoadScene::showScreen(bool shown) {
    object().get<CanvasGroup>().opacity = shown ? 1 : 0;
}

void KorvaneLoadScene::LoadSync(const std::string& targetScence) {
    currentProgress = targetProgress = 0;
    showScreen(true);
    start(LoadingScene(targetScence.empty() ? scenes().current() : targetScence));
}

Routine KorvaneLoadScene::LoadingScene(std::string targetScence) {
    const std::shared_ptr<SceneLoad> load = scenes().beginLoad(targetScence);
    while (load->progress() < SceneLoad::kReady) {
        targetProgress = truncateToInt(load->progress() * 100);
        co_await LoadProgress();
        co_await nextFrame();
        if (!guarded(*this, [&] { load->advance(); })) co_return showScreen(false);
    }
    targetProgress = 100;
    co_await LoadProgress();
    load->allowSwitch();
    showScreen(false);
}

Routine KorvaneLoadScene::LoadProgress() {
    while (currentProgress < targetProgress) {
        ++currentProgress;
        slider->setValue(static_cast<float>(currentProgress) / 100);
        sliderText->text = fmt::format("{}%", currentProgress);
        co_await endOfFrame();
    }
}

}  // namespace BaseMonoManager::LOAD

void LodingPanel::describe(Description<LodingPanel>& d) {
    SETTINGS(d, enterTime, versionTxt);
}

void LodingPanel::onFirstRun() {
    callLater(enterTime, [this] { LodingGame(); });
}

void LodingPanel::LodingGame() {
    KorvaneLoadScene::Instance().LoadSync("ManueScene");
}
