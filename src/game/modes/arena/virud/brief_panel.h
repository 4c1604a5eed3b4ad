#pragma once

#include "game/ui/base_panel.h"

namespace ZiroruVirudSpace {

/// A level's brief, which types its text into "InfoBord/Info" and flies apart when the player confirms it.
class StartPanel : public BasePanel {
public:
    Ref<SceneObject> startTrans;    ///< The part that leaves to the left ...
    Ref<SceneObject> messionTrans;  ///< ... and the one that leaves to the right.
    float moveTime = 0;             ///< Seconds that they take.

    void OnOKBtnClick();

    static void describe(Description<StartPanel>& d);

private:
    void onEnable() override;
    void onFirstRun() override;
    SceneObject& board() const;
    void MessionInit();
    void DelayFade();
    void beginFight();

    // Local places, which stay right when the window changes its size.
    Vec3 _oldStartTransPos{0};
    Vec3 _oldMessionTransPos{0};
    Vec3 _oldInfoBordPos{0};
    bool isLeaving_ = false;
};

}  // namespace ZiroruVirudSpace
