#include "game/core/scene_loader.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/slider.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/platform/quit_request.h"
#include "game/core/game_manager.h"

namespace BaseMonoManager::LOAD {
namespace {

/// Every way out of a mode leads back here, so a run without it cannot go on.
constexpr std::string_view kMenuScene = "ManueScene";
/// Loaded only when needed: objects made early on would change how the rest of the run plays out.
constexpr const char* kFaultNotice = "templates/panels/load_fault";

/// Does the load's next step, and gives what broke it, if anything did.
std::exception_ptr brokenStep(SceneLoad& load) {
    try {
        load.advance();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

std::string whatOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

}  // namespace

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
    // Whatever failed before is no longer the news, and must not come along into the next scene.
    if (faultNotice_) faultNotice_->hide();
    showScreen(true);
    start(LoadingScene(targetScence.empty() ? scenes().current() : targetScence));
}

Routine KorvaneLoadScene::LoadingScene(std::string targetScence) {
    const std::shared_ptr<SceneLoad> load = scenes().beginLoad(targetScence);
    while (load->progress() < SceneLoad::kReady) {
        targetProgress = truncateToInt(load->progress() * 100);
        co_await LoadProgress();
        co_await nextFrame();
        if (const std::exception_ptr broken = brokenStep(*load)) {
            // The load gave way to a quit, which comes at the end of the frame.
            if (quitRequested()) co_return;
            co_return refuse(targetScence, broken);
        }
    }
    targetProgress = 100;
    co_await LoadProgress();
    load->allowSwitch();
    showScreen(false);
}

void KorvaneLoadScene::refuse(const std::string& targetScence, const std::exception_ptr& error) {
    if (targetScence == kMenuScene) return scenes().giveUp(error);
    // The player stays where they were, and is told why nothing happened.
    showScreen(false);
    const std::string why = whatOf(error);
    logError("{} could not be loaded: {}", targetScence, why);
    if (!faultNotice_) {
        // A child of the loader, so that it outlasts the scene like the loading screen.
        faultNotice_ = clone(content().loadTemplate(kFaultNotice), object());
        faultNotice_->setName("LoadFault");
    }
    faultNotice_->child("Reason").get<Label>().text = why;
    faultNotice_->show();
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
