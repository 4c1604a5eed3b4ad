/*
 * Fades scenery between the camera and the hero by its material's opacity, and fades it back
 * later. A routine scans every frame and compares the hits with Mask: a newly met occluder gets an
 * entry and starts down, and one that is no longer met starts back up. Separately, onFrame steps
 * the entries in the two fading lists until each reaches its end and drops out.
 */
#include "game/camera/occluder_scan.h"

#include "engine/physics/casts.h"
#include "engine/render/model_renderer.h"
#include "game/core/game_manager.h"

namespace {

using Entries = CameraHideOc::Entries;

constexpr float kScanTop = 0.2f;
constexpr float kScanBottom = -0.1f;
constexpr float kScanRadius = 0.2f;
constexpr float kScanReach = 100;

constexpr float kOpacityPerSecond = 2;
constexpr float kFadedOpacity = 0.3f;
constexpr float kNearlyOpaque = 0.95f;

std::shared_ptr<CameraMaskInfo> entryFor(const Entries& entries, Ref<SceneObject> occluder) {
    const auto found = std::ranges::find(entries, occluder, &CameraMaskInfo::obj);
    return found == entries.end() ? nullptr : *found;
}

/// The entry that it moved, if `from` had one for that occluder.
std::shared_ptr<CameraMaskInfo> transfer(Ref<SceneObject> occluder, Entries& from, Entries& to) {
    const auto entry = entryFor(from, occluder);
    if (entry) {
        from.remove(entry);
        to.push_back(entry);
    }
    return entry;
}

}  // namespace

Material& CameraMaskInfo::material() const {
    return obj->get<ModelRenderer>().material;
}

void CameraMaskInfo::PutInTransparent() {
    // An occluder on its way back up still wears the see-through shading, so saving it from the
    // material here would lose the original. The earlier entry carries on the fade, but this one
    // goes into Mask and may have to restore the shading later, hence the copy.
    if (const auto earlier = transfer(obj, instance.OutTransparentList, instance.InTransparentList)) {
        preMaterialShader = earlier->preMaterialShader;
        return;
    }
    preMaterialShader = std::exchange(material().shading, shadingNamed("Transparent/Diffuse"));
    instance.InTransparentList.push_back(shared_from_this());
}

void CameraMaskInfo::PutOutTransparent() {
    // After a finished fade down no entry is left in InTransparentList, and this one takes up the
    // way back itself.
    if (!transfer(obj, instance.InTransparentList, instance.OutTransparentList)) {
        instance.OutTransparentList.push_back(shared_from_this());
    }
}

void CameraMaskInfo::Sub() {
    float& opacity = material().color.a;
    opacity -= kOpacityPerSecond * frameTime();
    // From 1 down to 0.3 at 2 a second takes about 0.35 seconds. The entry leaves only this list;
    // Mask keeps it while the scan still meets the occluder.
    if (opacity <= kFadedOpacity) instance.InTransparentList.remove(shared_from_this());
}

void CameraMaskInfo::Add() {
    float& opacity = material().color.a;
    opacity += kOpacityPerSecond * frameTime();
    // The rest of the way is skipped: at 0.95 the opacity jumps to 1 and the saved shading
    // returns.
    if (opacity < kNearlyOpaque) return;
    opacity = 1;
    SetPreShader();
    instance.OutTransparentList.remove(shared_from_this());
}

void CameraHideOc::describe(Description<CameraHideOc>& d) {
    SETTINGS(d, Player);
    OPERATIONS(d, ClearMask);
}

void CameraHideOc::ClearMask() {
    for (Entries* entries : {&Mask, &InTransparentList, &OutTransparentList}) entries->clear();
}

void CameraHideOc::onFrame() {
    // Must come first, since Sub and Add reach the material through obj.
    dropRemovedScenery();
    // Copies, since an entry leaves its list when it is done.
    for (const auto& entry : Entries(InTransparentList)) entry->Sub();
    for (const auto& entry : Entries(OutTransparentList)) entry->Add();
}

void CameraHideOc::dropRemovedScenery() {
    for (Entries* entries : {&Mask, &InTransparentList, &OutTransparentList}) {
        std::erase_if(*entries, [](const auto& entry) { return !entry->obj; });
    }
}

Routine CameraHideOc::IEMask() {
    for (;;) {
        if (const Ref<SceneObject> hero = GameManager::Instance().player) updateMask(scanToward(*hero));
        co_await nextFrame();
    }
}

List<Ref<SceneObject>> CameraHideOc::scanToward(const SceneObject& hero) const {
    const Vec3 eye = object().position();
    List<Ref<SceneObject>> scenery;
    for (const Hit& hit : castCapsuleThrough(eye + kUp * kScanTop, eye + kUp * kScanBottom, kScanRadius,
                                             hero.position() - eye, kScanReach)) {
        // An entry fades the object's own ModelRenderer, so hits without one are of no use.
        if (hit.object->find<ModelRenderer>()) scenery.push_back(hit.object);
    }
    return scenery;
}

void CameraHideOc::updateMask(const List<Ref<SceneObject>>& hitInfo) {
    // Runs backwards so that removeAt does not shift entries still to be visited.
    for (int i = Mask.count() - 1; i >= 0; --i) {
        if (hitInfo.contains(Mask[i]->obj)) continue;
        Mask[i]->PutOutTransparent();
        Mask.removeAt(i);
    }
    for (const Ref<SceneObject>& occluder : hitInfo) {
        // This also skips an object that occurs twice in hitInfo, as its first occurrence is in
        // Mask by then.
        if (entryFor(Mask, occluder)) continue;
        Mask.push_back(std::make_shared<CameraMaskInfo>(*this, *occluder));
        Mask.back()->PutInTransparent();
    }
}
