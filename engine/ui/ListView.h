#pragma once

#include <functional>

#include "engine/ui/RecyclingView.h"

namespace engine::ui {

// A recycling list: told the item count, it asks the callback for the view of each index that
// comes into sight and recycles the views that leave it.
class ListView : public RecyclingView {
public:
    using ItemCallback = std::function<ListItem*(ListView& view, int index)>;
    void Initialize(int count, ItemCallback callback);

protected:
    ListItem* Provide(int index) override { return _callback ? _callback(*this, index) : nullptr; }

private:
    ItemCallback _callback;
};

MENAGERIE_TYPE(ListView, "engine::ui::ListView", RecyclingView)

} // namespace engine::ui
