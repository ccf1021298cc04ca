#pragma once

namespace framework::modules::advertising {

// How a placement picks one of its networks.
enum class AdNetworkChooseType { Sequences = 0, Randomize = 1, Priority = 2 };

} // namespace framework::modules::advertising
