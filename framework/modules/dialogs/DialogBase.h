#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/dialogs/BaseDialogAnimation.h"
#include "framework/modules/dialogs/DialogCallbackHandler.h"

namespace framework::modules::dialogs {

// Base of every dialog the dialog manager shows by class. A dialog class fills itself from the data
// in Setup and may follow its transitions through the four hooks.
class DialogBase : public engine::Component {
public:
    using HideRequest = std::function<void(DialogBase& dialog, const std::any& data, bool isDispose)>;

    // Set by the manager at each show; closing from inside the dialog goes through it.
    HideRequest RequestHide;
    // The handler of the latest show.
    std::shared_ptr<DialogCallbackHandler> callback;
    engine::RoutineHandle ShowRoutine;
    engine::RoutineHandle HideRoutine;
    std::shared_ptr<BaseDialogAnimation> ShowAnimation;
    std::shared_ptr<BaseDialogAnimation> HideAnimation;
    // True while a hide that ends in disposal runs.
    bool IsDisposing = false;

    engine::ui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    void SetCanvasGroup(engine::ui::CanvasGroup* group) { _canvasGroup = group; }
    void SetPanel(engine::ui::RectTransform* panel) { _panel = panel; }
    // The visible panel when one is set, else the dialog's own rectangle.
    engine::ui::RectTransform* Rect() const;
    // The scale remembered when the dialog woke; before that (a zero vector), the current scale of Rect.
    engine::Vector3 OriginalScale() const;

    void Awake() override;
    virtual void Setup(const std::any& data) {}
    virtual void BeginTransitionIn() {}
    virtual void TransitionInCompleted() {}
    virtual void BeginTransitionOut() {}
    virtual void TransitionOutCompleted() {}
    virtual void Close() { Close(std::any()); }
    virtual void Close(const std::any& data);

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::RectTransform> _panel;
    engine::Vector3 _originalScale;
};

MENAGERIE_TYPE(DialogBase, "framework::modules::dialogs::DialogBase", engine::Component)

} // namespace framework::modules::dialogs
