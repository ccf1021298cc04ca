#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "game/ui/PopupEffect.h"

namespace game::ui {

// The one-message popup. It closes on its confirm button, on a tap anywhere on it, or by itself after
// `_timeClose` seconds; closing clears the screen shell's busy flag and then runs the close action.
class AlertDialog : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    using CloseAction = std::function<void()>;

    void Show(const std::string& content, CloseAction closeAction = {}, bool autoClose = false);
    void OnClose();

    const std::string& Content() const;
    bool IsHiding() const { return _hiding; }

    // Scene set-up.
    void SetParts(engine::ui::Text* mainContentTxt, engine::GameObject* confirmBtn, engine::Transform* target,
                  engine::ui::CanvasGroup* canvasGroup);
    PopupEffect::Settings& EffectSettings() { return _effect; }
    void SetTimeClose(float seconds) { _timeClose = seconds; }
    engine::GameObject* ConfirmButton() const { return _confirmBtn.Get(); }

    void Awake() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

    // The name of the delayed call that closes an auto-closing alert.
    static constexpr const char* AutoCloseCall = "HideDialog";

private:
    void HideDialog();
    void FinishHide();

    engine::Ref<engine::ui::Text> _mainContentTxt;
    float _timeClose = 2;
    engine::Ref<engine::GameObject> _confirmBtn;
    engine::Ref<engine::Transform> _target;
    PopupEffect::Settings _effect;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    CloseAction _closeAction;
    // A hide under way and the close action it will run; a new Show must not drop that action.
    bool _hiding = false;
    CloseAction _pendingClose;
};

MENAGERIE_TYPE(AlertDialog, "game::ui::AlertDialog", engine::Component)

} // namespace game::ui
