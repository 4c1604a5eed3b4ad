#pragma once

#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

class DrawList;

/// What makes an object show in the 3D picture. Disabling it hides it. Its object's components get onSeen and onUnseen.
class Renderer : public Component {
public:
    Material material;
    bool castsShadow = true;

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Within the view of a live camera, whatever stands in between.
    bool seen() const;

    virtual void draw(DrawList& list) const = 0;
    /// Has never moved, so that its shadow need not be drawn anew.
    virtual bool isScenery() const { return false; }

    static void describe(Description<Renderer>& d);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
