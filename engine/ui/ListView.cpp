/*
 * Stores the callback before the base set-up, whose first refresh may already call it.
 */
#include "engine/ui/ListView.h"

namespace engine::ui {

void ListView::Initialize(int count, ItemCallback callback) {
    _callback = std::move(callback);
    InitializeWithCount(count);
}

} // namespace engine::ui
