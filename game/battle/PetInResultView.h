/*
 * Declares a card that shows a pet record and reacts to the pointer entering and leaving it. The
 * scene links go in through SetParts and are held as Refs, while SetData supplies the pet that
 * both the card and its tooltip show. The read-only accessors hand out the linked widgets and may
 * return null when a part was not linked.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/net/Models/PetModel.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {

// One pet card of a match summary's line-up: picture, level, name, attack and health, with the shared pet
// tooltip while the pointer is over it.
class PetInResultView : public engine::Component,
                        public engine::ui::IPointerEnterHandler,
                        public engine::ui::IPointerExitHandler {
public:
    // Call it after SetParts, since texts are written only into parts already linked. isFlip turns
    // the picture to face the other way.
    void SetData(std::shared_ptr<game::net::Models::PetModel> petModel, bool isFlip);
    // Null until SetData has received a record that is not null.
    const std::shared_ptr<game::shop::GameplayModel::PetModel>& Model() const { return _petModel; }

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    struct Parts {
        // Anchor for the tooltip; when null, the card's own transform is used.
        engine::Transform* target = nullptr;
        engine::ui::Text* levelTxt = nullptr;
        engine::ui::Text* petName = nullptr;
        engine::ui::Text* damageTxt = nullptr;
        engine::ui::Text* healthTxt = nullptr;
        engine::ui::RawImage* avatar = nullptr;
        // Added to the anchor's world y when the tooltip opens.
        float offsetShowDetail = 0;
    };
    void SetParts(const Parts& parts);
    engine::ui::RawImage* Avatar() const { return _avatar.Get(); }
    engine::ui::Text* LevelText() const { return _levelTxt.Get(); }
    engine::ui::Text* NameText() const { return _petName.Get(); }
    engine::ui::Text* DamageText() const { return _damageTxt.Get(); }
    engine::ui::Text* HealthText() const { return _healthTxt.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::ui::Text> _levelTxt;
    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::ui::Text> _damageTxt;
    engine::Ref<engine::ui::Text> _healthTxt;
    engine::Ref<engine::ui::RawImage> _avatar;
    float _offsetShowDetail = 0;
    // Shared with the tooltip call, and replaced by each SetData that gets a record.
    std::shared_ptr<game::shop::GameplayModel::PetModel> _petModel;
};

MENAGERIE_TYPE(PetInResultView, "game::battle::PetInResultView", engine::Component)

} // namespace game::battle
