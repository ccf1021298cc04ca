#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row (horizontal) or a column (vertical) with spacing between them. Controlling
// a size sets it (from a LayoutElement's preferred size, else the current one); forcing expansion
// shares the spare room out (it widens the children when the group controls their size).
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) {
        _spacing = s;
        MarkDirty();
    }
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool on) {
        _controlWidth = on;
        MarkDirty();
    }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool on) {
        _controlHeight = on;
        MarkDirty();
    }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool on) {
        _expandWidth = on;
        MarkDirty();
    }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool on) {
        _expandHeight = on;
        MarkDirty();
    }

    void Apply() override;
    void Reflect(Visitor& visitor) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
};

MENAGERIE_TYPE(LinearLayoutGroup, "engine::ui::LinearLayoutGroup", LayoutGroup)

} // namespace engine::ui
