#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The root of a tree of images, labels and controls, which are drawn in the tree's order. On the screen it gives its
/// Rect the screen's size and place; in the world it is a flat sign, whose scale says how many units a pixel is.
class Canvas : public Component {
public:
    int order = 0;             ///< Higher ones cover lower ones.
    bool inWorld = false;      ///< It shows among the scene's models, and takes no pointer.
    bool facesCamera = false;  ///< In the world: drawn square to the view, however the object is turned.

    /// Does nothing in the world, or within another canvas.
    void fitScreen();

    static void describe(Description<Canvas>& d);

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

/// Fades or switches off its object and everything below it at once.
class CanvasGroup : public Component {
public:
    float opacity = 1;         ///< At 0 nothing in it takes the pointer either.
    bool usable = true;        ///< Otherwise its controls still cover what is behind them, but do nothing.
    bool takesPointer = true;  ///< Otherwise the pointer passes through.

    static void describe(Description<CanvasGroup>& d);
};

/// The live canvases of the screen or of the world, the lowest first. One within another is listed by itself.
std::vector<Canvas*> canvasesInOrder(bool inWorld);

}  // namespace engine
