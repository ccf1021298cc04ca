/*
 * Shows a long list through a few reused views, for the lines that overlap the viewport. Refresh
 * runs every frame and after a change of count or position: it finds the visible range, pools the
 * views that left it, asks Provide for the missing ones, then places and measures them. Measured
 * line sizes replace an estimate taken from the templates, so the content length can shift while
 * scrolling. Nothing is shown until InitializeWithCount has run.
 */
#include "engine/ui/RecyclingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RecyclingView::AddTemplate(GameObject* templateObject) {
    if (templateObject) {
        _templates.emplace_back(templateObject);
    }
}

ScrollRect* RecyclingView::Scroll() const {
    return GetComponent<ScrollRect>();
}

bool RecyclingView::IsVertical() const {
    ScrollRect* s = Scroll();
    return !s || s->Vertical() || !s->Horizontal();
}

float RecyclingView::DefaultLineSize() const {
    // The first live template with a RectTransform gives the estimate for unmeasured lines;
    // without one it is 100.
    for (const auto& t : _templates) {
        if (auto* rt = t ? dynamic_cast<RectTransform*>(t->GetTransform()) : nullptr) {
            Vector2 s = rt->Size();
            return IsVertical() ? s.y : s.x;
        }
    }
    return 100;
}

void RecyclingView::InitializeWithCount(int count) {
    _setUp = true;
    SetItemCount(count, true);
}

void RecyclingView::SetItemCount(int count, bool resetPosition) {
    // Views go back before the count and line sizes change, since their indices belong to the old
    // data.
    RecycleAll();
    _count = std::max(0, count);
    int perLine = std::max(1, ItemsPerLine());
    // Rounded up so that a part-filled line counts: 10 items at 4 per line give (10 + 3) / 4 = 3
    // lines. -1 marks a line as unmeasured.
    _lineSizes.assign(static_cast<size_t>((_count + perLine - 1) / perLine), -1.0f);
    ScrollRect* s = Scroll();
    if (resetPosition && s && s->Content()) {
        Vector2 p = s->Content()->AnchoredPosition();
        (IsVertical() ? p.y : p.x) = 0;
        s->Content()->SetAnchoredPosition(p);
    }
    Refresh();
}

void RecyclingView::RefreshShownItems() {
    RecycleAll();
    Refresh();
}

ListItem* RecyclingView::TakeItem(const std::string& templateName) {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    auto& pool = _pool[templateName];
    while (!pool.empty()) {
        // A pooled reference can be empty by now, so such entries are dropped until a live view
        // turns up.
        Ref<ListItem> item = pool.back();
        pool.pop_back();
        if (item) {
            item->GetGameObject()->SetActive(true);
            return item.Get();
        }
    }
    GameObject* source = nullptr;
    for (const auto& t : _templates) {
        if (t && t->Name() == templateName) {
            source = t.Get();
            break;
        }
    }
    if (!source || !content) {
        return nullptr;
    }
    GameObject* copy = Instantiate(source, content);
    if (!copy) {
        return nullptr;
    }
    copy->SetName(templateName);
    copy->SetActive(true);
    ListItem* item = copy->GetComponent<ListItem>();
    if (!item) {
        item = copy->AddComponent<ListItem>();
    }
    // Recycle uses this name as the pool key, so the view has to carry it.
    item->_templateName = templateName;
    return item;
}

void RecyclingView::Recycle(ListItem* item) {
    item->GetGameObject()->SetActive(false);
    item->_index = item->_row = item->_column = -1;
    _pool[item->_templateName].emplace_back(item);
}

void RecyclingView::RecycleAll() {
    auto shown = std::move(_shown);
    _shown.clear();
    for (auto& item : shown) {
        if (item) {
            Recycle(item.Get());
        }
    }
}

ListItem* RecyclingView::ShownItem(int index) const {
    for (const auto& item : _shown) {
        if (item && item->_index == index) {
            return item.Get();
        }
    }
    return nullptr;
}

std::vector<ListItem*> RecyclingView::ShownItems() const {
    std::vector<ListItem*> out;
    for (const auto& item : _shown) {
        if (item) {
            out.push_back(item.Get());
        }
    }
    std::sort(out.begin(), out.end(), [](ListItem* a, ListItem* b) { return a->Index() < b->Index(); });
    return out;
}

float RecyclingView::LineStart(int line) const {
    float pos = static_cast<float>(IsVertical() ? _padding.top : _padding.left);
    float fallback = DefaultLineSize();
    for (int i = 0; i < line; ++i) {
        float s = _lineSizes[static_cast<size_t>(i)];
        pos += (s >= 0 ? s : fallback) + _spacing;
    }
    return pos;
}

void RecyclingView::ScrollTo(int index) {
    ScrollRect* s = Scroll();
    if (!s || !s->Content() || _count == 0) {
        return;
    }
    int perLine = std::max(1, ItemsPerLine());
    int line = std::clamp(index, 0, _count - 1) / perLine;
    float start = LineStart(line) - static_cast<float>(IsVertical() ? _padding.top : _padding.left);
    Vector2 p = s->Content()->AnchoredPosition();
    if (IsVertical()) {
        p.y = start;
    } else {
        p.x = -start;
    }
    s->Content()->SetAnchoredPosition(p);
    Refresh();
}

void RecyclingView::Refresh() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->Content() : nullptr;
    RectTransform* viewport = s ? s->Viewport() : nullptr;
    // The _refreshing flag turns away calls made from inside Provide, such as a callback that uses
    // ScrollTo.
    if (!_setUp || !content || !viewport || _refreshing) {
        return;
    }
    _refreshing = true;
    bool vertical = IsVertical();
    int perLine = std::max(1, ItemsPerLine());
    int lines = static_cast<int>(_lineSizes.size());
    float fallback = DefaultLineSize();
    auto lineSize = [&](int l) {
        float v = _lineSizes[static_cast<size_t>(l)];
        return v >= 0 ? v : fallback;
    };
    // Content anchored at the start edge, sized to hold every line.
    if (vertical) {
        if (!(content->AnchorMin() == Vector2(0, 1)) || !(content->AnchorMax() == Vector2(1, 1))) {
            content->SetAnchors({0, 1}, {1, 1});
        }
        // With anchors and pivot at the top edge, an anchored y of 0 means not scrolled.
        content->SetPivot({0, 1});
    } else {
        if (!(content->AnchorMin() == Vector2(0, 0)) || !(content->AnchorMax() == Vector2(0, 1))) {
            content->SetAnchors({0, 0}, {0, 1});
        }
        content->SetPivot({0, 0.5f});
    }
    for (int pass = 0; pass < 2; ++pass) {
        // LineStart counts a spacing after the last line, which is taken off again: 3 lines of 50,
        // spacing 10 and padding 5 at both ends give 185 - 10 + 5 = 180.
        float total = LineStart(lines) - (lines > 0 ? _spacing : 0) +
                      static_cast<float>(vertical ? _padding.bottom : _padding.right);
        content->SetSizeAlong(vertical ? 1 : 0, total);
        Rect view = viewport->GetRect();
        float viewLen = vertical ? view.height : view.width;
        Vector2 cp = content->AnchoredPosition();
        // Scrolling on moves the content up (y grows) or left (x falls), hence the sign.
        float offset = vertical ? cp.y : -cp.x;
        // This range stays empty if no line overlaps, and then all shown views are recycled.
        int first = lines, last = -1;
        float pos = LineStart(0);
        for (int l = 0; l < lines; ++l) {
            float size = lineSize(l);
            if (pos + size > offset && pos < offset + viewLen) {
                first = std::min(first, l);
                last = l;
            }
            if (pos >= offset + viewLen) {
                break;
            }
            pos += size + _spacing;
        }
        // Views of lines that left the viewport go back to their pools.
        std::vector<Ref<ListItem>> keep;
        for (auto& item : _shown) {
            if (!item) {
                continue;
            }
            int l = item->_index / perLine;
            // Leaving views are pooled before Provide is called, so the callback can reuse them in
            // the same pass.
            if (l < first || l > last || item->_index >= _count) {
                Recycle(item.Get());
            } else {
                keep.push_back(item);
            }
        }
        _shown = std::move(keep);
        bool measuredChange = false;
        for (int l = first; l <= last; ++l) {
            for (int k = 0; k < perLine; ++k) {
                int index = l * perLine + k;
                if (index >= _count || ShownItem(index)) {
                    continue;
                }
                ListItem* item = Provide(index);
                if (!item) {
                    continue;
                }
                item->_index = index;
                // The line is the row in a vertical view but the column in a horizontal one.
                item->_row = vertical ? l : k;
                item->_column = vertical ? k : l;
                if (item->GetTransform()->Parent() != content) {
                    item->GetTransform()->SetParent(content, false);
                }
                if (!item->GetGameObject()->ActiveSelf()) {
                    item->GetGameObject()->SetActive(true);
                }
                _shown.emplace_back(item);
            }
        }
        // Place the shown views and measure their lines.
        for (auto& item : _shown) {
            auto* rt = item ? item->GetRectTransform() : nullptr;
            if (!rt) {
                continue;
            }
            int l = item->_index / perLine, k = item->_index % perLine;
            Vector2 size = rt->Size();
            float main = vertical ? size.y : size.x;
            // A line takes the size of its largest item: 40 and then 60 give 60. It does not
            // shrink again until SetItemCount resets it.
            if (main > _lineSizes[static_cast<size_t>(l)] + 0.001f ||
                _lineSizes[static_cast<size_t>(l)] < 0) {
                if (std::fabs(main - lineSize(l)) > 0.001f) {
                    measuredChange = true;
                }
                _lineSizes[static_cast<size_t>(l)] = main;
            }
            float along = LineStart(l);
            // Items share the line side by side: left padding 10, width 80 and spacing 5 put the
            // third one at 10 + 2 * 85 = 180.
            float cross = static_cast<float>(vertical ? _padding.left : _padding.top) +
                          static_cast<float>(k) * ((vertical ? size.x : size.y) + _spacing);
            float x = vertical ? cross : along, y = vertical ? along : cross;
            rt->SetAnchors({0, 1}, {0, 1});
            Vector2 pivot = rt->Pivot();
            // Measured from the content's top-left corner with y downwards negative, then moved
            // from that corner to the pivot: an item 40 high at 100 with pivot 0.5 gets y = -120.
            rt->SetAnchoredPosition({x + pivot.x * size.x, -y - (1 - pivot.y) * size.y});
        }
        if (!measuredChange) {
            break;
        }
    }
    _refreshing = false;
}

// Checking every frame is how movement made by the ScrollRect gets noticed.
void RecyclingView::LateUpdate() {
    if (_setUp) {
        Refresh();
    }
}

void RecyclingView::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("templates", _templates);
    visitor.Field("spacing", _spacing);
    visitor.Field("padding", _padding);
}

} // namespace engine::ui
