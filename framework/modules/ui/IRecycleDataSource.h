#pragma once

#include "engine/core/Math.h"
#include "framework/modules/ui/RecycleScrollItem.h"

namespace framework::modules::ui {

// What a recycling scroll view shows: how many items, their sizes, their templates and their contents.
class IRecycleDataSource {
public:
    virtual ~IRecycleDataSource() = default;
    virtual int GetItemCount() = 0;
    // Fills the item view for the data index.
    virtual void SetCell(RecycleScrollItem& cell, int index) = 0;
    // (width, height); the view uses the component along its scroll direction.
    virtual engine::Vector2 CellSize(int index) = 0;
    // The template a new item view is cloned from; asked only while the pool is built.
    virtual RecycleScrollItem* GetTemplate(int index) = 0;
};

} // namespace framework::modules::ui
