/*
 * Declares a slot component whose behaviour turns on whether it holds a model: without one it
 * tracks hover for drops, with one it feeds pointer events to its drag body. The manager is told
 * apart from the scene parts and held weakly, so the slot has to cope without it. Hover and
 * pending state are kept as flags that other code reads through the getters.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "game/net/CharmModel.h"
#include "game/ui/CharmDragBody.h"

namespace game::ui {

// A forward declaration is enough for the weak reference below and keeps the two headers from
// needing each other.
class CharmsEquipManager;

// One equip slot of the charm equipment screen. Empty, it takes a stock charm dropped on it (lit while a
// stock charm is dragged, brighter under the pointer); filled, its charm is dragged onto the remove panel to
// take it off. A slot whose equip request is pending takes no other drop.
class CharmEquipSlot : public engine::Component,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
public:
    // Until this is called the slot never lights on hover, and a dragged charm finds no remove
    // panel and flies back.
    void SetManager(CharmsEquipManager* manager, int slotIndex);
    // Shows the charm (the filled look), or the empty look without one.
    void SetCharm(std::shared_ptr<game::net::CharmModel> charmModel);
    // Does nothing on a filled slot.
    void SetHighLight(bool isActive);
    void SetStatusDisplay(bool isEmpty);
    // True also drops the current hover, so IsHover reads false until the pointer enters again
    // after the request.
    void SetPendingRequest(bool pending);

    // Follows the model, not the displayed look that SetStatusDisplay can change.
    bool HasItem() const { return _model != nullptr; }
    // Becomes true only for an empty slot entered during a stock drag with no request pending, so
    // it is narrower than "the pointer is here".
    bool IsHover() const { return _isHover; }
    bool IsPendingRequest() const { return _isPendingRequest; }
    int SlotIndex() const { return _slotIndex; }
    const std::shared_ptr<game::net::CharmModel>& Model() const { return _model; }

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    struct Parts {
        engine::ui::Image* tierBg = nullptr;
        engine::ui::RawImage* mainImage = nullptr;
        engine::ui::Text* charmNameTxt = nullptr;
        engine::ui::Text* charmDesTxt = nullptr;
        engine::GameObject* charmInfo = nullptr;
        engine::GameObject* highLighEffect = nullptr;
        engine::GameObject* highLighHoverEffect = nullptr;
        engine::world::ParticleEffect* equipEffect = nullptr;
        engine::GameObject* hintLabel = nullptr;
        engine::ui::Text* stackTxt = nullptr;
        // From here to scaleMul the values go into the drag body, not into fields of the slot.
        engine::Transform* dragTarget = nullptr;
        engine::Transform* targetParent = nullptr;
        engine::ui::RawImage* maskedImg = nullptr;
        engine::ui::Canvas* mainCanvas = nullptr;
        float timeScaleUp = 0.2f;
        float scaleMul = 1.5f;
    };
    void SetParts(const Parts& parts);
    // Call after SetParts, which overwrites the canvas with its own value, null included.
    void SetMainCanvas(engine::ui::Canvas* canvas) { _body.mainCanvas = canvas; }
    engine::GameObject* HighLight() const { return _highLighEffect.Get(); }
    engine::GameObject* HoverHighLight() const { return _highLighHoverEffect.Get(); }
    engine::GameObject* CharmInfo() const { return _charmInfo.Get(); }
    engine::ui::Text* NameText() const { return _charmNameTxt.Get(); }
    engine::Transform* Body() const { return _body.dragTarget.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    // A coroutine: it can suspend on the removal request, and OnEndDrag does not wait for it.
    engine::Task<void> EndDrag();
    // Shared by OnBeginDrag and OnDrag, which both check first that the body is not away.
    void BeginDrag();

    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::RawImage> _mainImage;
    engine::Ref<engine::ui::Text> _charmNameTxt;
    engine::Ref<engine::ui::Text> _charmDesTxt;
    engine::Ref<engine::GameObject> _charmInfo;
    engine::Ref<engine::GameObject> _highLighEffect;
    engine::Ref<engine::GameObject> _highLighHoverEffect;
    engine::Ref<engine::world::ParticleEffect> _equipEffect;
    engine::Ref<engine::GameObject> _hintLabel;
    engine::Ref<engine::ui::Text> _stackTxt;
    CharmDragBody _body;
    // Null means an empty slot. Late pictures are matched against this pointer.
    std::shared_ptr<game::net::CharmModel> _model;
    bool _isHover = false;
    int _slotIndex = 0;
    bool _isPendingRequest = false;
    engine::Ref<CharmsEquipManager> _manager;
};

MENAGERIE_TYPE(CharmEquipSlot, "game::ui::CharmEquipSlot", engine::Component)

} // namespace game::ui
