#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// What a layout group should know of one child: left out entirely, or the size it prefers
// (negative: use the child's current size).
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool on) { _ignoreLayout = on; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float w) { _preferredWidth = w; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float h) { _preferredHeight = h; }
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;
    // The enabled element on an object, or none (cheap when no element exists at all).
    static LayoutElement* Of(const GameObject* object);

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
};

MENAGERIE_TYPE(LayoutElement, "engine::ui::LayoutElement", Component)

} // namespace engine::ui
