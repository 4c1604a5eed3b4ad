#pragma once

// Panels reach their parts by child path. A missing one is a Fault.

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"

inline Label& labelAt(const SceneObject& parent, std::string_view path) {
    return parent.child(path).get<Label>();
}

inline Image& imageAt(const SceneObject& parent, std::string_view path) {
    return parent.child(path).get<Image>();
}

inline Button& buttonAt(const SceneObject& parent, std::string_view path) {
    return parent.child(path).get<Button>();
}
