/*
 * Holds the display parts, timings and running animations of a card that presents one pet at a
 * time. Set-up supplies the parts, through SetParts or reflection, and the controller through
 * SetMainController. Show then takes a pet, and closing keeps that pet as Model() until another is
 * shown.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/world/Texture.h"
#include "game/net/Models/PetGenesisModel.h"

namespace game::ui {

// A forward declaration is enough for the pointer and Ref used here; the .cpp includes the full
// type.
class IndexTabController;

// The pet index's detail card: picture, tier stars, attack and health, the effect text of every level and a
// glossary of the hint terms those texts use. It slides in from the side; next and previous step through the
// current tag's pets; close (or Escape) slides it out.
class PetDetailLibrary : public engine::Component {
public:
    void Show(std::shared_ptr<game::net::Models::PetGenesisModel> pet);
    // Accepts a null list, which gives empty texts.
    void ShowEffectDes(const game::net::ModelList<game::net::Models::EffectDescription>& levels);
    void StartMoveAnim();
    // The object stays active until the slide ends; without a card it is deactivated at once.
    void StartCloseAnim();
    // Affects position, alpha and animations only; the texts and Model() stay.
    void Reset();
    void OnClose();
    void OnNextPet();
    void OnPrevPet();
    const std::shared_ptr<game::net::Models::PetGenesisModel>& Model() const { return _model; }

    void Update() override;

    // Scene set-up.
    struct Parts {
        engine::ui::RawImage* mainImage = nullptr;
        engine::ui::Image* tierBg = nullptr;
        engine::ui::Image* petCardTag = nullptr;
        engine::ui::Image* petTagDecor = nullptr;
        std::shared_ptr<engine::world::Texture> defaultAvatar;
        // A text left null is skipped when the card is filled.
        engine::ui::Text* power = nullptr;
        engine::ui::Text* health = nullptr;
        engine::ui::Text* petName = nullptr;
        engine::Transform* starGroup = nullptr;
        engine::ui::Text* effectDescription = nullptr;
        engine::ui::Text* hintDescription = nullptr;
        engine::Transform* petCard = nullptr;
        // Local x where the card waits while hidden: opening slides it from 1400 to 0, closing
        // back to 1400.
        float startOffsetX = 1400;
        float timeToMove = 0.3f;
        engine::ui::CanvasGroup* descriptionGroup = nullptr;
        // Used for the fade in both directions.
        float timeToFadeIn = 0.25f;
    };
    // Replaces the whole set, so a field left at its default overwrites an earlier value.
    void SetParts(const Parts& parts);
    void SetMainController(IndexTabController* controller) { _mainController = controller; }
    engine::ui::Text* EffectText() const { return _effectDescription.Get(); }
    engine::ui::Text* HintText() const { return _hintDescription.Get(); }
    engine::ui::Text* NameText() const { return _petName.Get(); }
    engine::Transform* StarGroup() const { return _starGroup.Get(); }
    engine::Transform* Card() const { return _petCard.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _mainImage;
    engine::Ref<engine::ui::Image> _tierBg;
    engine::Ref<engine::ui::Image> _petCardTag;
    engine::Ref<engine::ui::Image> _petTagDecor;
    std::shared_ptr<engine::world::Texture> _defaultAvatar;
    engine::Ref<engine::ui::Text> _power;
    engine::Ref<engine::ui::Text> _health;
    engine::Ref<engine::ui::Text> _petName;
    engine::Ref<engine::Transform> _starGroup;
    engine::Ref<engine::ui::Text> _effectDescription;
    engine::Ref<engine::ui::Text> _hintDescription;
    engine::Ref<engine::Transform> _petCard;
    float _startOffsetX = 1400;
    float _timeToMove = 0.3f;
    engine::Ref<engine::ui::CanvasGroup> _descriptionGroup;
    float _timeToFadeIn = 0.25f;
    // Null until the first Show with a pet; compared by pointer to recognise late pictures.
    std::shared_ptr<game::net::Models::PetGenesisModel> _model;
    engine::Ref<IndexTabController> _mainController;
    // One handle for the slide in and the slide out, so starting one can stop the other.
    engine::tween::Tween _moveTweener;
    engine::tween::Sequence _fadeSequence;
};

MENAGERIE_TYPE(PetDetailLibrary, "game::ui::PetDetailLibrary", engine::Component)

} // namespace game::ui
