#pragma once

#include <exception>

#include "game/core/singleton.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace BaseMonoManager::LOAD {

/// The loading screen, which every change of scene from a menu goes through.
class KorvaneLoadScene : public BaseMonoManger<KorvaneLoadScene> {
public:
    Ref<Slider> slider;
    Ref<Label> sliderText;

    /// The empty name reloads the current scene.
    void LoadSync(const std::string& targetScence);

    static void describe(Description<KorvaneLoadScene>& d);

private:
    void onFirstRun() override;
    void showScreen(bool shown);
    void refuse(const std::string& targetScence, const std::exception_ptr& error);
    Routine LoadingScene(std::string targetScence);
    Routine LoadProgress();

    int currentProgress = 0;        ///< The percentage shown, which counts up by one a frame ...
    int targetProgress = 0;         ///< ... toward this one.
    Ref<SceneObject> faultNotice_;  ///< Made when a load first fails.
};

}  // namespace BaseMonoManager::LOAD

using BaseMonoManager::LOAD::KorvaneLoadScene;

/// The boot screen, which leads on to the menu.
class LodingPanel : public Component {
public:
    float enterTime = 2;  ///< Seconds that it shows.

    // Never read in play.
    Ref<Label> versionTxt;

    void LodingGame();
    static void describe(Description<LodingPanel>& d);

private:
    void onFirstRun() override;
};
