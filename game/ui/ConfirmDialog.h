#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/NewButton.h"
#include "game/ui/PopupEffect.h"

namespace game::ui {

// The yes/no popup. A button runs the caller's action and then closes the popup; Escape closes it without
// an action. Closing drops every listener, so the actions of one showing never fire in the next.
class ConfirmDialog : public engine::Component {
public:
    using Action = std::function<void()>;

    void Show(const std::string& content, const std::string& description, Action yesAction, Action noAction);
    void Close();
    bool IsShowing() const { return _isShowing; }

    // Scene set-up.
    void SetParts(engine::ui::Text* mainContentTxt, engine::ui::Text* description, NewButton* yesBtn,
                  NewButton* noBtn, engine::Transform* target, engine::ui::CanvasGroup* canvasGroup);
    PopupEffect::Settings& EffectSettings() { return _effect; }
    NewButton* YesButton() const { return _yesBtn.Get(); }
    NewButton* NoButton() const { return _noBtn.Get(); }

    void Update() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _mainContentTxt;
    engine::Ref<engine::ui::Text> _description;
    engine::Ref<NewButton> _yesBtn;
    engine::Ref<NewButton> _noBtn;
    engine::Ref<engine::Transform> _target;
    PopupEffect::Settings _effect;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    bool _isShowing = false;
};

MENAGERIE_TYPE(ConfirmDialog, "game::ui::ConfirmDialog", engine::Component)

} // namespace game::ui
