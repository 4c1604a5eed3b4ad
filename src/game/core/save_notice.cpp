#include "game/core/save_notice.h"

#include "engine/canvas/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace {

/// Made only when needed: objects made early on would change how the rest of the run plays out.
constexpr const char* kTemplate = "templates/panels/save_notice";

/// The run's notice, once made.
struct SaveNotices {
    Ref<SaveNotice> notice;
};

}  // namespace

void SaveNotice::describe(Description<SaveNotice>& d) {
    SETTINGS(d, notSaved, savedAgain, showTime, line);
    STATE(d, toldSaving);
}

void SaveNotice::follow(bool saving) {
    Ref<SaveNotice>& notice = service<SaveNotices>().notice;
    if (notice ? notice->toldSaving == saving : saving) return;
    if (!notice) {
        SceneObject& made = clone(content().loadTemplate(kTemplate));
        made.setName("SaveNotice");
        made.keepAcrossScenes();
        notice = made.get<SaveNotice>();
    }
    notice->show(saving);
}

void SaveNotice::show(bool saving) {
    toldSaving = saving;
    line->text = saving ? savedAgain : notSaved;
    object().show();
    stopRoutines();
    start(hideLater());
}

Routine SaveNotice::hideLater() {
    co_await waitReal(showTime);
    object().hide();
}
