#pragma once

namespace framework::modules::sound {

// How a list record picks its next clip.
enum class SoundListType { Randomize = 0, Waterfall = 1 };

} // namespace framework::modules::sound
