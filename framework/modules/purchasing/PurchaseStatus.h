#pragma once

#include <cstdint>

namespace framework::modules::purchasing {

// Purchased: asked for in this run; Restored: delivered by the store without a request of this run.
enum class PurchaseStatus : int32_t { Purchased = 0, Restored = 1 };

} // namespace framework::modules::purchasing
