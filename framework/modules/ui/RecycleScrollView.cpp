/*
 * Shows a long list through a small pool of item views that are moved and refilled as the content
 * scrolls. InitView reads the direction and spacing, then starts a routine that, a frame later,
 * measures the items, fills the pool and sets the content length. From then on OnScroll moves
 * views from one end to the other, or lays the pool out anew after a jump. Two rules hold this
 * together: _scrollItems stays in data index order, and _offsets matches _measuredCount, so
 * OnScroll handles a changed item count before it recycles.
 */
#include "framework/modules/ui/RecycleScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace framework::modules::ui {

using engine::Vector2;
using engine::ui::RectTransform;

// Calls go through the plain pointer; the engine reference beside it tells when a source that is
// an engine object has been destroyed. Another kind of source cannot be followed that way and has
// to outlive its use here.
void RecycleScrollView::SetDataSource(IRecycleDataSource* source) {
    _dataSource = source;
    auto* object = dynamic_cast<engine::Object*>(source);
    _dataSourceObject.Reset(object);
    _dataSourceIsObject = object != nullptr;
}

IRecycleDataSource* RecycleScrollView::DataSource() const {
    if (_dataSourceIsObject && !_dataSourceObject) {
        return nullptr; // the component that was the source is gone
    }
    return _dataSource;
}

void RecycleScrollView::Awake() {
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
    // The source has to be set by the time the routine starts, or it logs an error and builds
    // nothing.
    if (_initializeOnLoad) {
        InitView();
    }
}

void RecycleScrollView::OnDestroy() {
    // The handler captures this view, so it must not stay subscribed past the view's end.
    Unsubscribe();
}

void RecycleScrollView::Subscribe() {
    // Once, however often the view is set up again.
    if (auto* scroll = _scrollRect.Get(); scroll && !_scrollToken) {
        _scrollToken = scroll->OnValueChanged().Subscribe([this](Vector2 value) { OnScroll(value); });
    }
}

void RecycleScrollView::Unsubscribe() {
    if (auto* scroll = _scrollRect.Get(); scroll && _scrollToken) {
        scroll->OnValueChanged().Unsubscribe(*_scrollToken);
    }
    _scrollToken.reset();
}

void RecycleScrollView::InitView() {
    auto* scroll = _scrollRect.Get();
    if (!scroll) {
        engine::Log::Error("[Recycle Scroll View] - No scroll rect on '" + GetGameObject()->Name() + "'");
        return;
    }
    if (scroll->Horizontal() && scroll->Vertical()) {
        engine::Log::Error("[Recycle Scroll View] - We dont support both direction at the same time!!!");
        return;
    }
    // A scroll rectangle with neither direction enabled counts as horizontal.
    _direction = scroll->Vertical() ? ScrollDirection::Vertical : ScrollDirection::Horizontal;
    if (RectTransform* content = scroll->Content()) {
        // A layout group's spacing and padding replace the fields' values; without a group those
        // stay as set. The group is then disabled, since it would arrange the children itself and
        // compete with PlaceItem.
        if (auto* row = content->GetComponent<engine::ui::HorizontalLayoutGroup>()) {
            _itemSpacing = row->Spacing();
            _firstCellSpacing = static_cast<float>(row->Padding().left);
            _lastCellSpacing = static_cast<float>(row->Padding().right);
            _padding = row->Padding();
            row->SetEnabled(false);
        } else if (auto* column = content->GetComponent<engine::ui::VerticalLayoutGroup>()) {
            _itemSpacing = column->Spacing();
            _firstCellSpacing = static_cast<float>(column->Padding().top);
            _lastCellSpacing = static_cast<float>(column->Padding().bottom);
            _padding = column->Padding();
            column->SetEnabled(false);
        }
    }
    if (IsVertical()) {
        scroll->SetVerticalNormalizedPosition(1);
    } else {
        scroll->SetHorizontalNormalizedPosition(0);
    }
    Subscribe();
    // A build still waiting for its frame is stopped, so two routines cannot both fill the pool.
    if (_initRoutine) {
        StopRoutine(_initRoutine);
    }
    _initRoutine = StartRoutine(InitViewRoutine());
}

engine::Routine RecycleScrollView::InitViewRoutine() {
    if (!DataSource()) {
        engine::Log::Error("Not data source found !!!");
        co_return;
    }
    // Emptied before the wait, so scroll events during that frame find no items and return at
    // once.
    Cleanup();
    co_await engine::NextFrame();
    auto* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    // Checked again because the source or the content may have gone during the wait.
    if (!DataSource() || !content) {
        co_return;
    }
    // The order matters: pool size, placement and content length all read what MeasureItems
    // stores.
    InitPoolingArea();
    MeasureItems();
    InitPoolingObjects();
    InitContentSize();
    // The content's new anchors and length may have moved it: start from the start.
    if (IsVertical()) {
        scroll->SetVerticalNormalizedPosition(1);
    } else {
        scroll->SetHorizontalNormalizedPosition(0);
    }
    // The next scroll event measures its movement from here, not from where the content stood
    // before the build.
    _lastContentPosition = content->AnchoredPosition();
}

void RecycleScrollView::RefreshData(bool forceInit) {
    IRecycleDataSource* source = DataSource();
    if (!source) {
        return;
    }
    if (_scrollItems.empty() || forceInit) {
        InitView();
        return;
    }
    int count = source->GetItemCount();
    if (count != _measuredCount) {
        ApplyCountChange();
        return;
    }
    // With an unchanged count the items are refilled but not measured again, so changed item sizes
    // need forceInit.
    for (const auto& ref : _scrollItems) {
        if (RecycleScrollItem* item = ref.Get(); item && item->index < count) {
            source->SetCell(*item, item->index);
        }
    }
}

void RecycleScrollView::Cleanup() {
    for (const auto& ref : _scrollItems) {
        if (RecycleScrollItem* item = ref.Get()) {
            engine::Destroy(item->GetGameObject());
        }
    }
    _scrollItems.clear();
}

float RecycleScrollView::ViewportLength() const {
    auto* scroll = _scrollRect.Get();
    RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? Main(viewport->Size()) : 0.0f;
}

// Uses the stored pointer directly, so callers check DataSource() first.
float RecycleScrollView::MainSize(int index) const {
    return Main(_dataSource->CellSize(index));
}

// Sets the limits used to decide when an item has left the view. Positions below the viewport's
// top are negative: with a length of 1000, an end spacing of 20 and an item spacing of 10, the
// vertical limits are 10 and -1030, the horizontal ones -10 and 1030. The first limit is widened
// by the item's own size where it is applied.
void RecycleScrollView::InitPoolingArea() {
    float length = ViewportLength();
    if (IsVertical()) {
        _firstItemPoolingThreshold = _itemSpacing;
        _lastItemPoolingThreshold = -(length + _lastCellSpacing + _itemSpacing);
    } else {
        _firstItemPoolingThreshold = -_itemSpacing;
        _lastItemPoolingThreshold = length + _lastCellSpacing + _itemSpacing;
    }
    RectTransform* content = _scrollRect->Content();
    // Anchors and pivot sit at the content's start edge, so a new length extends it toward the
    // end.
    if (IsVertical()) {
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0, 1});
    } else {
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
    }
}

// Sums sizes and spacing into start offsets. With a first spacing of 20, an item spacing of 10 and
// sizes 200 and 100, the offsets become 20, 230 and 340. An empty list still gets one entry, which
// InitContentSize reads.
void RecycleScrollView::MeasureItems() {
    int count = std::max(0, _dataSource->GetItemCount());
    _offsets.assign(static_cast<size_t>(count) + 1, 0.0f);
    float at = _firstCellSpacing;
    _minSize = count > 0 ? std::numeric_limits<float>::max() : 0.0f;
    _maxSize = 0;
    for (int i = 0; i < count; ++i) {
        _offsets[static_cast<size_t>(i)] = at;
        float size = MainSize(i);
        _minSize = std::min(_minSize, size);
        _maxSize = std::max(_maxSize, size);
        at += size + _itemSpacing;
    }
    _offsets[static_cast<size_t>(count)] = at;
    _measuredCount = count;
}

// Takes the larger of two counts: items needed to reach the scaled viewport length, and items
// needed to span the view plus the largest one. For a viewport of 1000, a scalar of 1.2 and items
// of 400 without spacing, the first gives 3 and the second 1400 / 400, rounded up to 4.
int RecycleScrollView::PoolSize(float viewportLength) const {
    float limit = viewportLength * _minPoolingScalar;
    if (limit <= 0 || _measuredCount <= 0) {
        return 0;
    }
    int count = 0;
    float sum = 0;
    while (count < _measuredCount) {
        sum += MainSize(count) + _itemSpacing;
        ++count;
        if (sum >= limit) {
            break;
        }
    }
    // Items larger than a fifth of the viewport need more than the viewport scalar gives: a pool that
    // is recycled only once an item has left the view must still span the view plus the largest item.
    float step = _minSize + _itemSpacing;
    float needed = viewportLength + _maxSize + 2 * _itemSpacing + _lastCellSpacing;
    // The small subtraction keeps a rounding error just above a whole number from adding a view.
    // If the smallest step is not positive, no count can be derived and the whole list is pooled.
    int cover = step > 0 ? static_cast<int>(std::ceil(needed / step - 1e-4f)) : _measuredCount;
    return std::min(_measuredCount, std::max(count, cover));
}

void RecycleScrollView::InitPoolingObjects() {
    RectTransform* content = _scrollRect->Content();
    int size = PoolSize(ViewportLength());
    for (int i = 0; i < size; ++i) {
        RecycleScrollItem* itemTemplate = _dataSource->GetTemplate(i);
        RecycleScrollItem* item = itemTemplate ? engine::Instantiate(itemTemplate, content) : nullptr;
        if (!item) {
            engine::Log::Error("[Recycle Scroll View] - No item template for index " + std::to_string(i));
            // Stopping instead of skipping keeps the pooled indices consecutive, which recycling
            // relies on.
            break;
        }
        item->index = i;
        item->GetGameObject()->SetActive(true);
        _dataSource->SetCell(*item, i);
        RectTransform* rect = item->Rect();
        // Anchor and pivot at the start edge make the anchored position equal to the item's
        // offset, apart from the sign when vertical.
        if (IsVertical()) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetPivot({0.5f, 1});
        } else {
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetPivot({0, 0.5f});
        }
        PlaceItem(*item, i, _offsets[static_cast<size_t>(i)]);
        SizeItem(*item, i);
        _scrollItems.emplace_back(item);
    }
}

void RecycleScrollView::InitContentSize() {
    RectTransform* content = _scrollRect->Content();
    // The spacing counts once per item, the last one included.
    float length = _offsets[static_cast<size_t>(_measuredCount)] + _lastCellSpacing;
    content->SetSizeAlong(IsVertical() ? 1 : 0, length);
}

void RecycleScrollView::PlaceItem(RecycleScrollItem& item, int dataIndex, float offset) {
    item.index = dataIndex;
    // Offsets grow toward the end while vertical positions grow upward, hence the minus sign.
    item.Rect()->SetAnchoredPosition(IsVertical() ? Vector2(0, -offset) : Vector2(offset, 0));
}

void RecycleScrollView::SizeItem(RecycleScrollItem& item, int dataIndex) {
    RectTransform* viewport = _scrollRect->Viewport();
    Vector2 view = viewport ? viewport->Size() : Vector2();
    float size = MainSize(dataIndex);
    // Across the scroll direction the item fills the viewport less the padding, whatever the
    // source's cell size says there.
    if (IsVertical()) {
        item.Rect()->SetSize({view.x - static_cast<float>(_padding.left + _padding.right), size});
    } else {
        item.Rect()->SetSize({size, view.y - static_cast<float>(_padding.top + _padding.bottom)});
    }
}

float RecycleScrollView::Edge(RecycleScrollItem& item) const {
    RectTransform* viewport = _scrollRect->Viewport();
    return Main(viewport->WorldToLocal(item.Rect()->Position()));
}

void RecycleScrollView::OnScroll(Vector2) {
    IRecycleDataSource* source = DataSource();
    auto* scroll = _scrollRect.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (_scrollItems.empty() || !source || !content || !scroll->Viewport()) {
        return;
    }
    if (source->GetItemCount() != _measuredCount) { // the list changed under the view: keep in range
        ApplyCountChange();
        _lastContentPosition = content->AnchoredPosition();
        return;
    }
    Vector2 position = content->AnchoredPosition();
    float delta = Main(position) - Main(_lastContentPosition);
    _lastContentPosition = position;
    // Movement across the scroll direction, or an event without movement, needs no recycling.
    if (delta == 0) {
        return;
    }
    // Vertical content moves up (positive) toward the end; horizontal content moves left.
    bool forward = IsVertical() ? delta > 0 : delta < 0;
    // After a jump past the whole pool, stepping would fill views for items nobody sees, so the
    // pool is placed at its destination in one go.
    if (PoolLeftBehind(forward)) {
        Relayout();
        return;
    }
    // As many recycles as the view needs to be covered again, not one per event.
    for (size_t moves = 0; moves < _scrollItems.size() && RecycleOnce(forward, _measuredCount); ++moves) {
    }
}

bool RecycleScrollView::PoolLeftBehind(bool forward) {
    RecycleScrollItem* first = _scrollItems.front().Get();
    RecycleScrollItem* last = _scrollItems.back().Get();
    if (!first || !last) {
        return false;
    }
    if (forward) {
        // With the list's last item already pooled there is nothing further ahead to show.
        if (last->index + 1 >= _measuredCount) {
            return false;
        }
        float a = MainSize(last->index);
        float e = Edge(*last);
        // An item of 200 with a spacing of 10 has left the top once its start edge is more than
        // 210 above it; horizontally, once it is below -210.
        return IsVertical() ? e > a + _firstItemPoolingThreshold : e < _firstItemPoolingThreshold - a;
    }
    if (first->index <= 0) {
        return false;
    }
    float l = Edge(*first);
    return IsVertical() ? l < _lastItemPoolingThreshold : l > _lastItemPoolingThreshold;
}

// Moves the view at the trailing end to the leading end, provided that end has a further index and
// the trailing item has left the view. Positions come from the neighbouring item, so consecutive
// views stay one spacing apart.
bool RecycleScrollView::RecycleOnce(bool forward, int count) {
    RecycleScrollItem* first = _scrollItems.front().Get();
    RecycleScrollItem* last = _scrollItems.back().Get();
    if (!first || !last) {
        return false;
    }
    if (forward) {
        if (last->index + 1 >= count) {
            return false;
        }
        float a = MainSize(first->index);
        float e = Edge(*first);
        if (IsVertical() ? !(e > a + _firstItemPoolingThreshold) : !(e < _firstItemPoolingThreshold - a)) {
            return false;
        }
        int next = last->index + 1;
        Vector2 lastPosition = last->Rect()->AnchoredPosition();
        float lastSize = MainSize(last->index);
        // Rotating the list along with the view keeps front and back the lowest and highest index
        // for the next call.
        std::rotate(_scrollItems.begin(), _scrollItems.begin() + 1, _scrollItems.end());
        // The anchored y is the negated offset: a last item at -430 with size 200 and spacing 10
        // puts the next one at offset 640.
        float offset = IsVertical() ? -(lastPosition.y - lastSize - _itemSpacing)
                                    : lastPosition.x + lastSize + _itemSpacing;
        PlaceItem(*first, next, offset);
        SizeItem(*first, next);
        if (!first->GetGameObject()->ActiveSelf()) {
            first->GetGameObject()->SetActive(true);
        }
        _dataSource->SetCell(*first, next);
        return true;
    }
    if (first->index - 1 < 0) {
        return false;
    }
    float l = Edge(*last);
    if (IsVertical() ? !(l < _lastItemPoolingThreshold) : !(l > _lastItemPoolingThreshold)) {
        return false;
    }
    int previous = first->index - 1;
    Vector2 firstPosition = first->Rect()->AnchoredPosition();
    // Going back, the incoming item's own size is what separates it from the current first: from y
    // -640, a size of 200 and a spacing of 10 give offset 430.
    float size = MainSize(previous);
    // Rotating through reverse iterators brings the last view to the front.
    std::rotate(_scrollItems.rbegin(), _scrollItems.rbegin() + 1, _scrollItems.rend());
    float offset =
        IsVertical() ? -(firstPosition.y + size + _itemSpacing) : firstPosition.x - size - _itemSpacing;
    PlaceItem(*last, previous, offset);
    SizeItem(*last, previous);
    if (!last->GetGameObject()->ActiveSelf()) {
        last->GetGameObject()->SetActive(true);
    }
    _dataSource->SetCell(*last, previous);
    return true;
}

// Places the whole pool on consecutive indices, taking offsets from the measured table. A given
// first index keeps the current place in the list; without one it is derived from the scroll
// position.
void RecycleScrollView::Relayout(std::optional<int> firstIndex) {
    int count = _measuredCount;
    int size = static_cast<int>(_scrollItems.size());
    int start = 0;
    if (firstIndex) {
        start = *firstIndex;
    } else {
        // The content's start in the viewport tells how far the view has scrolled.
        RectTransform* viewport = _scrollRect->Viewport();
        Vector2 contentStart = viewport->WorldToLocal(_scrollRect->Content()->Position());
        float scrolled = IsVertical() ? contentStart.y : -contentStart.x;
        auto end = _offsets.begin() + count;
        // Finds the last item starting at or before the scrolled distance: with offsets 0, 210 and
        // 420 and a distance of 300, the search stops at index 2 and the result is 1.
        start = static_cast<int>(std::upper_bound(_offsets.begin(), end, scrolled) - _offsets.begin()) - 1;
    }
    // Keeps the pool inside the list: with 50 items and 7 views, a start of 48 becomes 43. A list
    // shorter than the pool starts at 0.
    start = std::clamp(start, 0, std::max(0, count - size));
    for (int k = 0; k < size; ++k) {
        RecycleScrollItem* item = _scrollItems[static_cast<size_t>(k)].Get();
        if (!item) {
            continue;
        }
        int dataIndex = start + k;
        if (dataIndex >= count) {
            // An index past the end marks the view as spare, so RefreshData skips it and OnScroll
            // does not recycle forward.
            item->index = dataIndex;
            item->GetGameObject()->SetActive(false); // nothing to show until the list grows again
            continue;
        }
        PlaceItem(*item, dataIndex, _offsets[static_cast<size_t>(dataIndex)]);
        SizeItem(*item, dataIndex);
        if (!item->GetGameObject()->ActiveSelf()) {
            item->GetGameObject()->SetActive(true);
        }
        _dataSource->SetCell(*item, dataIndex);
    }
}

// Callers make sure the pool is not empty, as its front is read below. Measuring comes first
// because content length and pool size depend on the new count. A list that shrinks to nothing
// leaves the pool in place with its views hidden.
void RecycleScrollView::ApplyCountChange() {
    MeasureItems();
    InitContentSize();
    if (PoolSize(ViewportLength()) > static_cast<int>(_scrollItems.size())) {
        InitView(); // the pool is too small for the longer list: build it again
        return;
    }
    RecycleScrollItem* first = _scrollItems.front().Get();
    // Starting from the old first index keeps the shown items where the new range allows;
    // rebuilding through InitView returns to the start instead.
    Relayout(first ? std::optional<int>(first->index) : std::nullopt);
}

// Covers the settings only; the pool, offsets, source and subscription are set up at run time.
void RecycleScrollView::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_initializeOnLoad", _initializeOnLoad);
    visitor.Field("_itemSpacing", _itemSpacing);
    visitor.Field("_firstCellSpacing", _firstCellSpacing);
    visitor.Field("_lastCellSpacing", _lastCellSpacing);
    visitor.Field("_minPoolingScalar", _minPoolingScalar);
    visitor.Field("_direction", _direction);
    visitor.Field("_padding", _padding);
}

} // namespace framework::modules::ui
