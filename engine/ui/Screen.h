#pragma once

#include "engine/world/Screen.h"

namespace engine::ui {
// The screen lives with the world objects (cameras need it too); the toolkit uses the same one.
using Screen = engine::world::Screen;
} // namespace engine::ui
