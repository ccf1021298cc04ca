#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/ui/EventHandlers.h"
#include "game/tutorial/TutorialStep.h"

namespace game::shop {
class DeckController;
}

namespace game::tutorial {

// The shop opens: 10 mana, and a tap asks the server for the first three pets, which the deck shows. Once
// they show, the next tap moves on.
class TutorialStep2 : public TutorialStep, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;

    bool IsDisplayedPetCard() const { return _isDisplayedPetCard; }
    bool IsRequesting() const { return _isRequesting; }
    void SetDeckController(game::shop::DeckController* deck);
    void Reflect(engine::Visitor& visitor) override;

protected:
    void OnActivated() override;

private:
    engine::Task<> AskForPets();

    engine::Ref<game::shop::DeckController> _deckController;
    bool _isDisplayedPetCard = false;
    // One request at a time: taps while it runs only turn pages.
    bool _isRequesting = false;
};

MENAGERIE_TYPE(TutorialStep2, "game::tutorial::TutorialStep2", TutorialStep)

} // namespace game::tutorial
