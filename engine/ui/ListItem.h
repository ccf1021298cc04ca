#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

// One item view of a recycling list or grid. Row components derive from it; the view keeps
// which data index it shows and which template it was made from.
class ListItem : public Component {
public:
    int Index() const { return _index; }
    int Row() const { return _row; }
    int Column() const { return _column; }
    const std::string& TemplateName() const { return _templateName; }
    // Free for the owner: e.g. whether the item's one-time set-up has run.
    bool IsInitialized() const { return _initialized; }
    void SetInitialized(bool on) { _initialized = on; }
    RectTransform* GetRectTransform() const;

    void Reflect(Visitor& visitor) override;

private:
    friend class RecyclingView;
    int _index = -1;
    int _row = -1;
    int _column = -1;
    std::string _templateName;
    bool _initialized = false;
};

MENAGERIE_TYPE(ListItem, "engine::ui::ListItem", Component)

} // namespace engine::ui
