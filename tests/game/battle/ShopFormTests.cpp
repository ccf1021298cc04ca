#include <gtest/gtest.h>

#include <map>

#include "engine/core/Transform.h"
#include "game/battle/IShopBoard.h"
#include "game/battle/PetViewPrefab.h"
#include "game/ui/GameConstant.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {
namespace {

using engine::Vector3;
using game::shop::GameplayModel::PetModel;

// A deck card as the shop will give it: its pet state and what the buff asks of it.
class Card : public engine::Component, public game::battle::IShopCard {
public:
    Vector3 CardPosition() const override { return GetTransform()->Position(); }
    std::shared_ptr<PetModel> CardPetModel() const override { return model; }
    void ShakeScaleAnim() override { ++shakes; }
    void ReloadView(bool isReloadImg) override { reloads += isReloadImg; }
    std::shared_ptr<PetModel> model;
    int shakes = 0;
    int reloads = 0;
};

// The shop's side of the look-ups: five slots on a row, their figures, a deck of cards.
class ShopBoard : public engine::Component, public game::battle::IShopBoard {
public:
    game::battle::PetView* GetLineUpPet(const std::string& petId) override {
        for (auto& [slot, view] : pets) {
            if (view && view->PetId() == petId) {
                return view.Get();
            }
        }
        return nullptr;
    }
    bool GetSlotPosition(int index, Vector3& position) override {
        if (index < 0 || index > 4) {
            return false;
        }
        position = {-4.0f + 2.0f * static_cast<float>(index), -1, 0};
        return true;
    }
    game::ui::CharmItem* GetCharmItem(const std::string&) override { return nullptr; }
    game::battle::IShopCard* GetPetCard(const std::string& petId) override {
        auto it = cards.find(petId);
        return it == cards.end() || !it->second ? nullptr : it->second.Get();
    }
    std::map<int, engine::Ref<game::battle::PetView>> pets;
    std::map<std::string, engine::Ref<Card>> cards;
};

std::shared_ptr<game::net::Models::PetModel> Record(const std::string& id, const std::string& tag, int power,
                                                    int health) {
    auto r = std::make_shared<game::net::Models::PetModel>();
    r->Id = id;
    r->Name = id;
    r->PetTag = tag;
    r->AttackPower = power;
    r->Health = health;
    return r;
}

class ShopFormTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        shop = engine::GameObject::Create("Shop")->AddComponent<ShopBoard>();
        battle->SetShopBoard(shop);
        for (int slot : {0, 2}) {
            game::battle::PetView* view = game::battle::PetViewPrefab::Build(nullptr);
            Vector3 at;
            shop->GetSlotPosition(slot, at);
            view->GetTransform()->SetPosition(at);
            view->GetGameObject()->SetActive(true);
            view->InitView(
                std::make_shared<PetModel>(Record("shop-" + std::to_string(slot), "dog", 2, 3), false),
                false);
            shop->pets[slot] = view;
        }
        card = engine::GameObject::Create("Card")->AddComponent<Card>();
        card->GetTransform()->SetPosition({3, 3, 7});
        card->model = std::make_shared<PetModel>(Record("card-1", "pig", 1, 1), false);
        shop->cards["card-1"] = card;
        app->Step(1);
    }
    ShopBoard* shop = nullptr;
    Card* card = nullptr;
};

TEST_F(ShopFormTest, ABuffOutsideABattleReachesLineUpPetsAndDeckCardsAndSkipsTheMissing) {
    EXPECT_FALSE(battle->IsInBattle());
    EXPECT_FLOAT_EQ(battle->TimeScale(), 1.0f); // no fight yet in this scene
    auto action = ActionOf(Turn("BuffStat", Member("shop-0", 0, 0, 3, 2),
                                json::array({Member("shop-2", 0, 2, 5, 4), Member("gone", 0, 1, 9, 9),
                                             Member("card-1", 2, 0, 2, 3), Member("no-card", 2, 0, 9, 9)})));
    battle->FollowControl(action);
    app->RunFor(2);
    game::battle::PetView* pet = shop->pets[2].Get();
    EXPECT_EQ(pet->PetModel()->Health(), 5);
    EXPECT_EQ(pet->PetModel()->Damage(), 4);
    EXPECT_EQ(pet->HealthText()->GetText(), "5");
    // The card's record itself takes the new values and the card redraws with its picture.
    EXPECT_EQ(card->model->PetModelRes()->Health, 2);
    EXPECT_EQ(card->model->PetModelRes()->AttackPower, 3);
    EXPECT_EQ(card->model->Health(), 2);
    EXPECT_EQ(card->shakes, 1);
    EXPECT_EQ(card->reloads, 1);
    EXPECT_FALSE(action->IsComplete()); // the shop never waits for it
    // Every projectile went back: one dog and one pig flight.
    EXPECT_EQ(pools->PooledObjectCount(game::ui::GameConstant::P_BUFF_STAT_OBJ_DOG), 11u);
    EXPECT_EQ(pools->PooledObjectCount(game::ui::GameConstant::P_BUFF_STAT_OBJ_PIG), 11u);
    EXPECT_EQ(pools->PooledObjectCount(game::ui::GameConstant::P_BUFF_STAT_OBJ), 0u);
}

TEST_F(ShopFormTest, DamageAndStatusEffectsPlayOnTheShopLineUpAllAtOnce) {
    auto damage = ActionOf(Turn("Dmg", Member("shop-0", 0, 0, 3, 2),
                                json::array({Member("shop-2", 0, 2, 1, 2, {{"damage_taken", 2}})})));
    auto status = ActionOf(
        Turn("Status", nullptr,
             json::array({Member("shop-0", 0, 0, 3, 2, {{"status", "shield"}, {"is_affected", true}})})));
    battle->FollowControl(damage);
    battle->FollowControl(status);
    EXPECT_TRUE(shop->pets[0]->IsStatusShown("shield"));
    app->RunFor(2);
    EXPECT_TRUE(damage->IsComplete());
    EXPECT_TRUE(status->IsComplete());
    EXPECT_EQ(shop->pets[2]->PetModel()->Health(), 1);
    EXPECT_TRUE(shop->pets[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(battle->TurnNumber(), 0); // completions drive nothing outside a fight
    // Without a shop board nothing is found, and nothing breaks.
    battle->SetShopBoard(nullptr);
    battle->FollowControl(ActionOf(Turn("Dmg", nullptr, json::array({Member("shop-2", 0, 2, 0, 2)}))));
    app->RunFor(1);
    EXPECT_TRUE(app->Logs().Contains("Khong tim thay pet co id la: shop-2"));
}

} // namespace
} // namespace battle_tests
