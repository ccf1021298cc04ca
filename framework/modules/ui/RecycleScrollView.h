#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"
#include "framework/modules/ui/IRecycleDataSource.h"
#include "framework/modules/ui/ScrollDirection.h"

namespace framework::modules::ui {

// A list view for long lists on a scroll rectangle that scrolls one way: it keeps only enough item
// views to cover the viewport and, as items leave the view at one end, moves them to the other end with
// the next data index. Item views are made only when the pool is built; scrolling creates nothing.
//
// The viewport's pivot is expected at the top-left of the visible area.
class RecycleScrollView : public engine::Component {
public:
    bool _initializeOnLoad = false;
    float _itemSpacing = 0;
    float _firstCellSpacing = 0;
    float _lastCellSpacing = 0;
    // How many viewport lengths the pool covers at least.
    float _minPoolingScalar = 1.2f;
    ScrollDirection _direction = ScrollDirection::Vertical;
    engine::ui::RectOffset _padding;

    // Set by the owner before the view is initialised.
    void SetDataSource(IRecycleDataSource* source);
    IRecycleDataSource* DataSource() const;

    bool IsVertical() const { return _direction == ScrollDirection::Vertical; }
    engine::ui::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }
    // The pooled item views in on-screen order, the lowest data index first.
    const std::vector<engine::Ref<RecycleScrollItem>>& Items() const { return _scrollItems; }

    // Takes its settings from the content's layout group, scrolls to the start and builds the pool one
    // frame later.
    void InitView();
    // Refills the shown items (forceInit, or no pool yet: rebuilds). A changed item count re-lays the
    // pool inside the new range.
    void RefreshData(bool forceInit);
    // Destroys every pooled item view.
    void Cleanup();
    // The scroll rectangle's value-changed handler; the position is read from the content.
    void OnScroll(engine::Vector2 scrollValue);

    void Awake() override;
    void OnDestroy() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine InitViewRoutine();
    void InitPoolingArea();
    void InitPoolingObjects();
    void InitContentSize();
    // Item offsets from the content's start and the extreme sizes, for the current item count.
    void MeasureItems();
    int PoolSize(float viewportLength) const;
    float ViewportLength() const;
    float MainSize(int index) const;
    float Main(engine::Vector2 v) const { return IsVertical() ? v.y : v.x; }
    // The item's pivot along the main axis in the viewport's local space.
    float Edge(RecycleScrollItem& item) const;
    void PlaceItem(RecycleScrollItem& item, int dataIndex, float offset);
    void SizeItem(RecycleScrollItem& item, int dataIndex);
    // One recycle toward the end (forward) or the start; false when nothing had to move.
    bool RecycleOnce(bool forward, int count);
    // True when even the item nearest the travel's far end has left the view.
    bool PoolLeftBehind(bool forward);
    // Lays the pool out from the item under the current scroll offset (clamped to the range).
    void Relayout(std::optional<int> firstIndex = std::nullopt);
    void ApplyCountChange();
    void Subscribe();
    void Unsubscribe();

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    IRecycleDataSource* _dataSource = nullptr;
    engine::RefBase _dataSourceObject; // set when the source is an engine object, so its end is seen
    bool _dataSourceIsObject = false;
    std::vector<engine::Ref<RecycleScrollItem>> _scrollItems;
    float _firstItemPoolingThreshold = 0;
    float _lastItemPoolingThreshold = 0;
    engine::Vector2 _lastContentPosition;
    std::optional<int> _scrollToken;
    engine::RoutineHandle _initRoutine;
    // offsets[i]: where item i starts from the content's start; offsets[count] is past the last one.
    std::vector<float> _offsets;
    int _measuredCount = 0;
    float _minSize = 0;
    float _maxSize = 0;
};

MENAGERIE_TYPE(RecycleScrollView, "framework::modules::ui::RecycleScrollView", engine::Component)

} // namespace framework::modules::ui
