#pragma once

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

// The game's toggle: an active and an inactive look on its image. A click flips its own look first and
// then raises onClick.
class NewToggle : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // Shows the active look, or the inactive look (raising onDisable), then stores the state.
    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    engine::Event<>& onClick() { return _onClick; }
    engine::Event<>& onHover() { return _onHover; }
    engine::Event<>& onDisable() { return _onDisable; }
    void Reset() {
        _onClick.UnsubscribeAll();
        _onHover.UnsubscribeAll();
        _onDisable.UnsubscribeAll();
    }
    // The click as a pointer would make it.
    void Click();

    // Scene set-up.
    void SetTargetGraphic(engine::ui::Image* image) { _targetGraphic = image; }
    void SetDeactiveSprite(std::shared_ptr<engine::world::Sprite> s) { _deactiveSprite = std::move(s); }
    void SetDeactiveColor(const engine::Color& c) { _deactiveColor = c; }
    void SetStartActive(bool isActive) { _isActive = isActive; }

    void Awake() override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void Reflect(engine::Visitor& visitor) override;

private:
    bool _isActive = true;
    engine::Color _deactiveColor{1, 1, 1, 0.3f};
    engine::Ref<engine::ui::Image> _targetGraphic;
    std::shared_ptr<engine::world::Sprite> _deactiveSprite;
    engine::Event<> _onClick;
    engine::Event<> _onHover;
    engine::Event<> _onDisable;
    engine::Color _activeColor;
    std::shared_ptr<engine::world::Sprite> _activeSprite;
    bool _isInited = false;
};

MENAGERIE_TYPE(NewToggle, "game::ui::NewToggle", engine::Component)

} // namespace game::ui
