#pragma once

// What a script does to the game that no player could.

#include <optional>

#include "playtest/targets.h"

namespace playtest {

using Argument = std::optional<std::string>;

/// Reads a literal as content would for that operation, with references looked up from `object`.
Value readArgument(const Operation& operation, const std::string& literal, SceneObject& object);

void setField(const std::string& path, const std::string& literal);
void callOperation(const std::string& name, const Argument& argument);
/// Unlike the game's own messages, one that nobody would receive is a mistake.
void sendMessage(SceneObject& target, const std::string& message, const Argument& argument);

}  // namespace playtest
