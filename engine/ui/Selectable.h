#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class Transition { None, ColorTint };

// Base of the controls: interactable flag, a target graphic tinted by state, and selection
// (the event system selects the nearest selectable under a press).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Interactable itself and not inside a non-interactable canvas group.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    bool IsPressed() const { return _pressed; }
    bool IsHovered() const { return _hovered; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    // Selection, from the event system.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Reflect(Visitor& visitor) override;

    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

private:
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    bool _pressed = false;
    bool _hovered = false;
};

MENAGERIE_TYPE(Selectable, "engine::ui::Selectable", Component)

} // namespace engine::ui
