#pragma once

namespace framework::modules::advertising {

// What a cross-promotion creative shows.
enum class CrossPromoteAdShowType { Image = 0, Video = 1 };

} // namespace framework::modules::advertising
