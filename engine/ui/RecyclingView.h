#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// Shared part of the recycling list and grid: it sits next to a ScrollRect and shows only the
// lines (a list item, or a grid row) that overlap the viewport. Item views come from the owner's
// callback, which takes them from named templates with TakeItem; views that scroll out go back
// to a pool per template and are handed out again. The scroll axis is the ScrollRect's vertical
// one unless only horizontal scrolling is on.
class RecyclingView : public Component {
public:
    // Template objects, usually inactive; TakeItem looks them up by object name.
    void AddTemplate(GameObject* templateObject);
    const std::vector<Ref<GameObject>>& Templates() const { return _templates; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& p) { _padding = p; }

    bool IsInitialized() const { return _setUp; }
    int ItemCount() const { return _count; }
    // Changes the number of items; resetPosition scrolls back to the start.
    void SetItemCount(int count, bool resetPosition = true);
    // Asks the callback again for every shown item (the data changed, not the count).
    void RefreshShownItems();
    // A view for the callback: a pooled view of that template, or a new copy of it.
    ListItem* TakeItem(const std::string& templateName);
    // The shown view of a data index, or none.
    ListItem* ShownItem(int index) const;
    std::vector<ListItem*> ShownItems() const;
    // Scrolls so that the line holding the index starts at the viewport's start.
    void ScrollTo(int index);
    bool IsVertical() const;

    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

protected:
    void InitializeWithCount(int count);
    // How many items share one line (1 for a list).
    virtual int ItemsPerLine() const { return 1; }
    virtual ListItem* Provide(int index) = 0;
    // Updates the shown lines from the scroll position.
    void Refresh();

private:
    struct Line {
        float size = -1; // main-axis size; -1 until measured
    };
    ScrollRect* Scroll() const;
    float DefaultLineSize() const;
    void Recycle(ListItem* item);
    void RecycleAll();
    float LineStart(int line) const;

    std::vector<Ref<GameObject>> _templates;
    float _spacing = 0;
    RectOffset _padding;
    bool _setUp = false;
    int _count = 0;
    std::vector<float> _lineSizes;
    std::vector<Ref<ListItem>> _shown;
    std::map<std::string, std::vector<Ref<ListItem>>> _pool;
    bool _refreshing = false;
};

MENAGERIE_TYPE(RecyclingView, "engine::ui::RecyclingView", Component)

} // namespace engine::ui
