/*
 * Picks a random look or material once, on the first run. ChangeSkin gathers the parts of its
 * looks into models, then ChangeSkins() hides them and shows the chosen look's.
 */
#include "game/world/props/random_looks.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace Modularity {

void ChangeSkin::SkinModelChange::describe(Description<SkinModelChange>& d) {
    SETTINGS(d, _model, name, modelType, index);
}

void ChangeSkin::describe(Description<ChangeSkin>& d) {
    SETTINGS(d, skinModelChange);
    OPERATIONS(d, ChangeSkins);
    d.expects("at least one look", [](const ChangeSkin& skin) { return !skin.skinModelChange.empty(); });
}

void ChangeSkin::onFirstRun() {
    for (const SkinModelChange& look : skinModelChange) {
        models.insert(models.end(), look._model.begin(), look._model.end());
    }
    ChangeSkins(randomInt(0, skinModelChange.count()));
}

// Hiding comes first, so a part that two looks share ends up shown. kNoLook stops after the
// hiding; other indices must lie within skinModelChange.
void ChangeSkin::ChangeSkins(int index) {
    for (const Ref<SceneObject> part : models) part->hide();
    if (index == kNoLook) return;
    for (const Ref<SceneObject> part : skinModelChange[index]._model) part->show();
}

void ChangeMaterial::describe(Description<ChangeMaterial>& d) {
    SETTINGS(d, materialsChange);
    d.expects("at least one material", [](const ChangeMaterial& paint) { return !paint.materialsChange.empty(); });
}

void ChangeMaterial::onFirstRun() {
    object().get<Renderer>().material = *randomEntry(materialsChange);
}

}  // namespace Modularity
