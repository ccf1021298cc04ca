#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

namespace game::ui {

// The game's button: a normal and a disabled look (sprite on its image, colour on its direct children),
// a highlight sprite while pressed, and an optional repeat guard that accepts one click per `_timeOff`
// seconds of game time and shows the button disabled meanwhile (a state set meanwhile is taken when it ends).
class NewButton : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::IPointerEnterHandler,
                  public engine::ui::IPointerExitHandler {
public:
    void SetInteractable(bool isInteractive);
    bool Interactable() const { return _interactable; }
    int AddOnClickListener(std::function<void()> action) { return _onClick.Subscribe(std::move(action)); }
    template <class C> int AddOnClickListener(C* object, void (C::*method)()) {
        return _onClick.Subscribe(object, method);
    }
    void RemoveOnClickListener(int token) { _onClick.Unsubscribe(token); }
    template <class C> void RemoveOnClickListener(C* object, void (C::*method)()) {
        _onClick.Unsubscribe(object, method);
    }
    // Stores the current time as the last accepted click.
    void SetLastTimeClick();
    // Ends the repeat guard at once, as after a press whose request failed: the next press counts.
    void ReleaseGuard();
    engine::Event<>& onClick() { return _onClick; }
    engine::Event<>& onTap() { return _onTap; }
    engine::Event<>& onRelease() { return _onRelease; }
    // Drops every click listener.
    void Reset() { _onClick.UnsubscribeAll(); }

    // The click as a pointer would make it (the tooltip handler forwards short presses here).
    void Click();

    // Scene set-up.
    void SetTargetGraphic(engine::ui::Image* image) { _targetGraphic = image; }
    engine::ui::Image* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetCheckSpam(bool on) { _isCheckSpam = on; }
    void SetTimeOff(float seconds) { _timeOff = seconds; }
    void SetHighlightSprite(std::shared_ptr<engine::world::Sprite> s) { _highlightSprite = std::move(s); }
    void SetDisableSprite(std::shared_ptr<engine::world::Sprite> s) { _disableSprite = std::move(s); }
    void SetDisableColor(const engine::Color& c) { _disableColor = c; }
    float LastTimeClick() const { return _lastTimeClick; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void Release();
    void ApplyNormalSprite();
    void ApplyInteractable(bool isInteractive);
    bool GuardHolds() const;

    bool _interactable = true;
    // The state last asked for, which the button returns to when its repeat guard ends.
    bool _wantedInteractable = true;
    bool _isCheckSpam = false;
    engine::Color _disableColor{1, 1, 1, 0.3f};
    engine::Ref<engine::ui::Image> _targetGraphic;
    std::shared_ptr<engine::world::Sprite> _highlightSprite;
    std::shared_ptr<engine::world::Sprite> _disableSprite;
    engine::Event<> _onClick;
    engine::Event<> _onTap;
    engine::Event<> _onRelease;
    engine::Color _normalColor;
    std::shared_ptr<engine::world::Sprite> _normalSprite;
    float _lastTimeClick = 0;
    float _timeOff = 2;
    bool _isInited = false;
    bool _checkAvailable = false;
    bool _isHovering = false;
    bool _isClickDown = false;
};

MENAGERIE_TYPE(NewButton, "game::ui::NewButton", engine::Component)

} // namespace game::ui
