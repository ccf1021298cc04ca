/*
 * Sets the starting mana and fills the deck with three named pets on the player's tap.
 * OnPointerDown starts AskForPets, which sets _isDisplayedPetCard once a full reply has been
 * spawned; from then on a tap leaves the step. A failed request leaves that flag unset, so tapping
 * again retries.
 */
#include "game/tutorial/TutorialStep2.h"

#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/shop/DeckController.h"
#include "game/tutorial/TutorialShop.h"

namespace game::tutorial {

void TutorialStep2::SetDeckController(game::shop::DeckController* deck) {
    _deckController = deck;
}

void TutorialStep2::OnActivated() {
    TutorialStep::OnActivated();
    TutorialShop::SetGold(10);
}

void TutorialStep2::OnPointerDown(engine::ui::PointerEventData&) {
    if (IsLeaving()) {
        return;
    }
    // The result is ignored: unread pages hold up neither the request nor leaving.
    CompleteTextWriter();
    if (_isDisplayedPetCard) {
        LogTag("tut_dialogue_1_2");
        OnNextStep();
        return;
    }
    PlayUIAudio("button");
    if (!_isRequesting) {
        AskForPets();
    }
}

engine::Task<> TutorialStep2::AskForPets() {
    auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default");
    if (!network) {
        co_return;
    }
    // Set only once a network manager is found, so the early return above does not block later
    // taps.
    _isRequesting = true;
    auto wanted = game::net::MakeList<std::shared_ptr<game::net::PetNameAndLevel>>();
    // Scootie is asked for twice because the following steps have one bought and then look for a
    // second card of the same name.
    for (const char* name : {"Scootie", "Scootie", "Woofle Squire"}) {
        wanted->push_back(
            std::make_shared<game::net::PetNameAndLevel>(game::net::PetNameAndLevel{name, 1.0}));
    }
    engine::Ref<TutorialStep2> self(this);
    auto pets = co_await network->GetPetByNamesRequest(wanted);
    if (!self) {
        co_return;
    }
    _isRequesting = false;
    game::shop::DeckController* deck = _deckController.Get();
    // The next steps find their cards by these names: a reply without one of them is a failed one.
    if (!TutorialShop::HoldsEveryPetAsked(pets, wanted) || !deck) {
        // The next tap asks again.
        TellFailure("tutorial_request_failed");
        co_return;
    }
    deck->SpawnCard(pets);
    deck->GetGameObject()->SetActive(true);
    deck->cantSellPet = true;
    _isDisplayedPetCard = true;
}

void TutorialStep2::Reflect(engine::Visitor& visitor) {
    TutorialStep::Reflect(visitor);
    visitor.Field("_deckController", _deckController);
    visitor.Field("_isDisplayedPetCard", _isDisplayedPetCard);
}

} // namespace game::tutorial
