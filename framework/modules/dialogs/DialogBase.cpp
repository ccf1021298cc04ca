/*
 * Gives a dialog its rectangle, its resting scale and a way to close itself. Awake stores the
 * scale before animations change it, and Close only passes a request to whoever set RequestHide.
 */
#include "framework/modules/dialogs/DialogBase.h"

#include "engine/core/GameObject.h"

namespace framework::modules::dialogs {

engine::ui::RectTransform* DialogBase::Rect() const {
    if (auto* panel = _panel.Get()) {
        return panel;
    }
    return dynamic_cast<engine::ui::RectTransform*>(GetTransform());
}

engine::Vector3 DialogBase::OriginalScale() const {
    const engine::Vector3& s = _originalScale;
    // A squared length under 1e-10 means a vector shorter than 0.00001, which counts as not yet
    // remembered.
    if (s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f) {
        auto* rect = Rect();
        return rect ? rect->LocalScale() : engine::Vector3::One();
    }
    return s;
}

void DialogBase::Awake() {
    if (auto* rect = Rect()) {
        _originalScale = rect->LocalScale();
    }
}

void DialogBase::Close(const std::any& data) {
    // Until a show has set RequestHide, closing does nothing.
    if (RequestHide) {
        RequestHide(*this, data, true);
    }
}

void DialogBase::Reflect(engine::Visitor& visitor) {
    engine::Component::Reflect(visitor);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_panel", _panel);
    visitor.Field("_originalScale", _originalScale);
}

} // namespace framework::modules::dialogs
