#pragma once

// Every header of the game starts from this one: the game is written in the engine's vocabulary throughout.

#include "engine/scene/component.h"

using namespace engine;
