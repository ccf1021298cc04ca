#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/Texture.h"
#include "game/net/Models/PetGenesisModel.h"

namespace game::ui {

class LibraryViewController;

// One pet of the pet index: picture, tier background, attack and health. A tap opens the detail card; the
// picture grows while the pointer is on it.
class PetIndexItem : public engine::Component,
                     public engine::ui::IPointerClickHandler,
                     public engine::ui::IPointerEnterHandler,
                     public engine::ui::IPointerExitHandler {
public:
    void SetItemData(std::shared_ptr<game::net::Models::PetGenesisModel> pet);
    void ShowPetDetail();
    const std::shared_ptr<game::net::Models::PetGenesisModel>& Model() const { return _model; }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

    // Scene set-up.
    void SetParts(engine::ui::RawImage* avatar, engine::ui::Image* tierBg, engine::ui::Text* power,
                  engine::ui::Text* health, std::shared_ptr<engine::world::Texture> defaultAvatar);
    void SetHover(float offsetScale, float timeScaleUp) {
        _offsetScale = offsetScale;
        _timeScaleUp = timeScaleUp;
    }
    engine::ui::RawImage* Avatar() const { return _avatar.Get(); }
    engine::ui::Text* PowerText() const { return _power.Get(); }
    engine::ui::Text* HealthText() const { return _health.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _avatar;
    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::Text> _power;
    engine::Ref<engine::ui::Text> _health;
    std::shared_ptr<engine::world::Texture> _defaultAvatar;
    float _offsetScale = 1.15f;
    float _timeScaleUp = 0.15f;
    std::shared_ptr<game::net::Models::PetGenesisModel> _model;
    engine::tween::Sequence _scaleSequence;
    engine::Ref<LibraryViewController> _mainController;
};

MENAGERIE_TYPE(PetIndexItem, "game::ui::PetIndexItem", engine::Component)

// Asks the game data holder for a pet's picture and puts it into `image` when it comes, unless the view was
// given another pet meanwhile (`stillShows` says whether it still shows the one asked for).
void RequestPetPicture(engine::ui::RawImage* image, const game::net::Models::PetGenesisModel& pet,
                       std::function<bool()> stillShows);

} // namespace game::ui
