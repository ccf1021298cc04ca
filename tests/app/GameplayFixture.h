#pragma once

#include "RoadFixture.h"

#include <nlohmann/json.hpp>

#include "engine/world/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetView.h"
#include "game/net/EnergySystem.h"
#include "game/shop/DeckController.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetCardUI.h"
#include "game/shop/PetDragController.h"
#include "game/shop/SellPetPanel.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/ShopViewController.h"
#include "game/shop/SlotContainer.h"
#include "game/ui/CharmItem.h"
#include "game/ui/InfomationPanelView.h"

namespace road_tests {

using nlohmann::json;

// The player's moves in the shop that each make one server call.
enum class ShopMove { Buy, Merge, Sell, Move, Roll, TierUp, Freeze, UseCharm, Fight, GoHome };

// The shop phase of "Gameplay", reached from the main menu's arena panel against the local server, and
// played through pointer events.
class GameplayFixture : public RoadFixture {
protected:
    // A picture the size of a figure, named after the pet.
    static std::string PictureOf(const std::string& name) {
        std::string file = name;
        for (char& c : file) {
            c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return "/images/pets/" + file + "@128.png";
    }
    // A shop or line-up pet as the server sends it.
    static json PetJson(const std::string& id, const std::string& name, int slot, int price = 3,
                        int power = 2, int health = 3, const std::string& tag = "RODENT") {
        return {{"id", id},
                {"name", name},
                {"image_url", PictureOf(name)},
                {"tier", 1},
                {"level", 1},
                {"tag", tag},
                {"exp", {{"current", 0}, {"max", 2}}},
                {"power", power},
                {"health", health},
                {"buying_price", price},
                {"selling_price", 1},
                {"formation_slot", slot},
                {"shop_slot", slot},
                {"frozen", false}};
    }
    static json Effect(const std::string& name, json sender, json recipients = json::array()) {
        json e = {{"action_type", name}, {"recipients", std::move(recipients)}};
        if (!sender.is_null()) {
            e["sender"] = std::move(sender);
        }
        return e;
    }

    // The run the shop opens on: line-up and offer by name (an empty name leaves the slot empty).
    void SetRun(const std::vector<std::string>& lineUp, const std::vector<std::string>& offer,
                int mana = 10) {
        json formation = json::array();
        for (size_t i = 0; i < lineUp.size(); ++i) {
            if (!lineUp[i].empty()) {
                formation.push_back(PetJson("own-" + std::to_string(i), lineUp[i], static_cast<int>(i)));
            }
        }
        json shop = json::array();
        for (size_t i = 0; i < offer.size(); ++i) {
            shop.push_back(PetJson("shop-" + std::to_string(i), offer[i], static_cast<int>(i)));
        }
        // The catalogue's pictures are fetched ahead by name; they must be the same pictures.
        json catalogue = server.State("/pet_genesis");
        for (json& pet : catalogue) {
            pet["image_url"] = PictureOf(pet.value("name", ""));
        }
        server.SetState("/pet_genesis", catalogue);
        server.SetState("/player/formation_pets", formation);
        server.SetState("/player/shop_pets", shop);
        server.SetState("/player/inventory/mana", mana);
    }

    // The scenario's first charm equipped; its use answers a time-warp, late enough for a drag to start
    // meanwhile.
    void ScriptTimeWarpCharm() {
        json charms = server.State("/charms");
        server.SetState("/player/equipment_charms", json::array({charms.at(0)}));
        server.SetState("/effect_sequences/~1charm~1use",
                        json::array({json::array(
                            {Effect("TimeWarp", {{"pet_id", charms.at(0)["id"]}, {"team_index", 3}})})}));
        // Held long enough for a drag to start, and well inside the 3 s a request may take: fast ticks
        // count those seconds off in about 0.4 s of real time.
        server.AddFailure("POST", "/api/v1/charm/use", localserver::Failure::Delay(200).Times(1));
    }
    // A double click on a charm of the bar: its use.
    void DoubleClickCharm(const std::string& id) {
        engine::GameObject* charm = View()->GetCharmItem(id)->GetGameObject();
        input.Tap(charm);
        input.Tap(charm);
    }

    // From the start of the client through the arena panel into the shop.
    void EnterShop() {
        ReachMainMenu();
        auto* panel = Menu()->Panel();
        Tap(Menu(), "ArenaButton");
        ASSERT_TRUE(RunUntil([&] { return IsShown(panel) && panel->IsShowing(); }, 3));
        Settle(0.5);
        Tap(panel->ContinueButton());
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Gameplay"; }, 5));
        ASSERT_TRUE(RunUntil([&] { return IsShown(View()) && !Busy(); }, 5));
        Settle(0.6); // the pets settle into their slots
        server.ClearRequests();
    }

    static game::shop::ShopGameManager* Shop() { return game::shop::ShopGameManager::Instance(); }
    static game::shop::ShopViewController* View() {
        return RoadFixture::View<game::shop::ShopViewController>("shop_view");
    }
    static game::shop::LineUpShop* LineUp() { return Shop() ? Shop()->GetLineUpShop() : nullptr; }
    static game::shop::DeckController* Deck() { return Shop() ? Shop()->GetDeckController() : nullptr; }
    static game::shop::SlotContainer* SlotAt(int index) {
        return LineUp() ? LineUp()->GetSlot(index) : nullptr;
    }
    static game::shop::PetCardUI* Card(int index) {
        const auto& cards = Deck()->LstCards();
        for (const auto& card : cards) {
            if (card && card->IndexInDeck() == index) {
                return card.Get();
            }
        }
        return nullptr;
    }
    static std::string IdIn(int slot) {
        auto* s = SlotAt(slot);
        return s && s->HasPet() ? s->MyPet()->PetModel()->PetModelRes()->Id.value_or("") : std::string();
    }
    std::vector<std::string> Formation() const {
        std::vector<std::string> ids;
        for (int i = 0; i < 5; ++i) {
            ids.push_back(IdIn(i));
        }
        return ids;
    }
    static int Mana() {
        auto player = Shop()->PlayerData();
        return player && player->Inventory() ? player->Inventory()->Mana : -1;
    }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = engine::world::Camera::Main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The point of a slot and of the pet standing in it.
    static engine::Vector2 SlotPoint(int index) {
        return ScreenOf(SlotAt(index)->GetTransform()->Position());
    }
    engine::Vector2 CardPoint(int index) {
        return testing_support::InputDriver::PointOf(Card(index)->GetGameObject());
    }

    // Press, move in steps, hold there, release: a drag as a finger makes it.
    void DragTo(engine::Vector2 from, engine::Vector2 to, double holdSeconds = 0, int frames = 12) {
        input.Press(from);
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(frames);
            input.Move(engine::Vector2::Lerp(from, to, t));
        }
        if (holdSeconds > 0) {
            app.RunFor(holdSeconds);
        }
        input.Release(to);
    }
    // The request bodies the server got for a path.
    std::vector<json> Bodies(const std::string& path) const {
        std::vector<json> bodies;
        for (const auto& request : server.Requests()) {
            if (request.path == "/api/v1" + path) {
                bodies.push_back(json::parse(request.body, nullptr, false));
            }
        }
        return bodies;
    }
    // Until every request has come back and the pets stand still.
    void Idle(double seconds = 0.8) { Settle(seconds); }

    // The move on a run set up as SetRun({"Scootie", "", "Lab Rat"}, {"Eliz", "Scootie"}, ...) with one charm
    // equipped.
    void MakeShopMove(ShopMove move) {
        switch (move) {
        case ShopMove::Buy:
            DragTo(CardPoint(0), SlotPoint(1));
            break;
        case ShopMove::Merge:
            DragTo(CardPoint(1), SlotPoint(0));
            break;
        case ShopMove::Sell:
            input.Press(SlotPoint(2));
            app.Step();
            input.Move(SlotPoint(2) + engine::Vector2{0, -150});
            DragTo(SlotPoint(2) + engine::Vector2{0, -150},
                   testing_support::InputDriver::PointOf(Deck()->GetSellPetPanel()->GetGameObject()));
            break;
        case ShopMove::Move:
            DragTo(SlotPoint(2), SlotPoint(4));
            break;
        case ShopMove::Roll:
            Tap(Deck()->ReRollButton());
            break;
        case ShopMove::TierUp:
            Tap(Deck()->TierUpButton());
            break;
        case ShopMove::Freeze:
            Tap(Deck()->FreezeButton());
            break;
        case ShopMove::UseCharm: {
            engine::GameObject* charm = View()->CharmBar()->CharmItems().at(0)->GetGameObject();
            input.Tap(charm);
            input.Tap(charm);
            break;
        }
        case ShopMove::Fight: {
            Tap(Child(View(), "FightButton"));
            // The mana left over is asked about first.
            game::ui::ConfirmDialog* confirm = Views()->GetConfirmDialog();
            ASSERT_TRUE(RunUntil([&] { return IsShown(confirm); }, 2));
            Tap(confirm->YesButton());
            break;
        }
        case ShopMove::GoHome:
            Tap(Child(View(), "HomeButton"));
            break;
        }
    }
};

} // namespace road_tests
