#pragma once

#include "engine/canvas/control.h"
#include "engine/scene/event.h"

namespace engine {

class Label;

/// One line that the player clicks and types into.
class TextInput : public Control {
public:
    std::string text;
    int limit = 32;                ///< Bytes that can be typed.
    Ref<Label> label;              ///< Shows the text and the caret.
    Ref<SceneObject> placeholder;  ///< Shown while it is empty.
    Event<std::string> onChange;
    Event<std::string> onSubmit;  ///< On Return, or a press elsewhere.

    bool editing() const;

    Look look() const override;

    static void describe(Description<TextInput>& d);

private:
    void onFrame() override;
    void onInterfacePass() override;
    void takeKeys();

    bool wasEditing_ = false;
};

}  // namespace engine
