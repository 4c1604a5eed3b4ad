/*
 * Edits a line of text while its object has the focus of `Interaction`. Each frame takes the keys
 * first and then checks whether editing has ended; the interface pass shows the result.
 */
#include "engine/canvas/text_input.h"

#include "engine/canvas/interaction.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rich_text.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Removes the continuation bytes and then the lead byte, so a character of several bytes goes as a
// whole.
void dropLastLetter(std::string& text) {
    while (!text.empty() && continuesLetter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::describe(Description<TextInput>& d) {
    d.extends<Control>();
    SETTINGS(d, text, limit, label, placeholder, onChange, onSubmit);
}

bool TextInput::editing() const {
    return live() && usable && service<Interaction>().focus == Ref(object());
}

Control::Look TextInput::look() const {
    return editing() ? Look::Hovered : Control::look();
}

void TextInput::onFrame() {
    if (editing()) takeKeys();
    // The exchange yields the former state, so `onSubmit` is raised once, whatever ended the
    // editing.
    if (std::exchange(wasEditing_, editing()) && !editing()) onSubmit(text);
}

void TextInput::takeKeys() {
    const std::string before = text;
    if (input().keyPressed("Backspace")) dropLastLetter(text);
    // Typed text fits as a whole or is dropped: at 30 of 32 bytes, a character of 3 is not cut.
    if (std::ssize(text) + std::ssize(input().typedText()) <= limit) text += input().typedText();
    if (text != before) onChange(text);
    if (input().keyPressed("Return") || input().keyPressed("Escape")) service<Interaction>().focus = {};
}

void TextInput::onInterfacePass() {
    if (label) label->text = editing() ? text + "|" : text;
    if (placeholder) placeholder->setShown(text.empty() && !editing());
}

}  // namespace engine
