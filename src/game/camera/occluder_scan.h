#pragma once

#include <memory>

#include "engine/render/material.h"
#include "game/prelude.h"

class CameraHideOc;

/// One piece of scenery that a CameraHideOc has found in the way.
class CameraMaskInfo : public std::enable_shared_from_this<CameraMaskInfo> {
public:
    Ref<SceneObject> obj;
    Shading preMaterialShader = Shading::Lit;  ///< What it had before the fade.

    // Never read in play.
    bool isDestroy = false;

    CameraMaskInfo(CameraHideOc& instance, SceneObject& occluder) : obj(occluder), instance(instance) {}

    Ref<SceneObject> GetObj() const { return obj; }
    Shading GetpreMaterialShader() const { return preMaterialShader; }

    /// These start the fade down and back up, or turn round the one under way.
    void PutInTransparent();
    void PutOutTransparent();
    /// One frame's step down and up.
    void Sub();
    void Add();
    void SetPreShader() const { material().shading = preMaterialShader; }

private:
    Material& material() const;

    CameraHideOc& instance;  ///< Whose lists it is in.
};

/// On a camera: scans toward the hero, and gradually makes the scenery that it meets see-through.
class CameraHideOc : public Component {
public:
    using Entries = List<std::shared_ptr<CameraMaskInfo>>;

    Entries Mask;                ///< What the latest scan met.
    Entries InTransparentList;   ///< Fading down.
    Entries OutTransparentList;  ///< Fading back up.

    // Never read in play.
    Ref<SceneObject> Player;

    /// Forgets everything, and restores nothing.
    void ClearMask();

    static void describe(Description<CameraHideOc>& d);

private:
    void onFirstRun() override { start(IEMask()); }
    void onFrame() override;

    Routine IEMask();
    List<Ref<SceneObject>> scanToward(const SceneObject& hero) const;
    void updateMask(const List<Ref<SceneObject>>& hitInfo);
    void dropRemovedScenery();
};
