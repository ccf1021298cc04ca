/*
 * Trades between two actors and checks what reaches the disk, not only what the inventories hold
 * in memory. The fixture gives the player coins and the merchant swords, and each test runs one
 * trade through TradeHelper. Saved() then reopens the storage and reads an actor's entry back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/CasualGameActorSaveData.h"
#include "framework/modules/econ/EconomyWorld.h"
#include "framework/modules/exchange/CurrencyExchangeFee.h"
#include "framework/modules/exchange/TradeHelper.h"
#include "support/TestApp.h"

namespace framework::modules::exchange {
namespace {

using econ_testing::Outcome;

class ActorTradeTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Item("coin");
        world.Item("sword");
        // One sword costs 4 coins, so a purchase takes the player from 10 coins to 6 and the
        // merchant from 2 swords to 1.
        world.Rate("sword_for_coins", "sword", CurrencyExchangeFee::Create("coin", 4));
        world.Register();
        player->Add<inventory::IInventory>(world.NewInventory("player bag"));
        merchant->Add<inventory::IInventory>(world.NewInventory("merchant bag"));
        player->Get<inventory::IInventory>()->AddItem("coin", 10);
        merchant->Get<inventory::IInventory>()->AddItem("sword", 2);
    }

    // Returns -1 if the actor or its inventory was never saved, and 0 if the inventory was saved
    // without the item.
    float Saved(const std::string& actorId, const std::string& itemId) {
        // A reopened storage loads from the files, so values that were changed but not saved do
        // not count.
        auto record = world.storage.Reopen()->GetProfileData<actor::CasualGameActorSaveData>();
        auto* entry = record->actors.TryGet(actorId);
        if (!entry || !*entry || !(*entry)->actorInventory) {
            return -1;
        }
        auto* item = (*entry)->actorInventory->items->TryGet(itemId);
        return item && *item ? (*item)->quantity : 0;
    }

    // Declared before `world`, so the app is running when the world is built and outlives it.
    testing_support::TestApp app;
    econ_testing::EconomyWorld world;
    std::shared_ptr<actor::Actor> player = std::make_shared<actor::Actor>("player");
    std::shared_ptr<actor::Actor> merchant = std::make_shared<actor::Actor>("merchant");
};

TEST_F(ActorTradeTest, TheFullChainSavesBothActorsAfterTheTrade) {
    Outcome outcome;
    TradeHelper::StartTrade(world.Exchange(), "sword", true, merchant, player, outcome.Success(),
                            outcome.Failed());
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(player->Get<inventory::IInventory>()->GetItemQuantity("sword"), 1);
    EXPECT_EQ(Saved("player", "sword"), 1);
    EXPECT_EQ(Saved("player", "coin"), 6);
    EXPECT_EQ(Saved("merchant", "sword"), 1);
    EXPECT_EQ(Saved("merchant", "coin"), 4);
}

TEST_F(ActorTradeTest, TheChainWithoutAddingNeitherAddsNorSaves) {
    Outcome outcome;
    TradeHelper::StartTrade(world.Exchange(), "sword", true, merchant, player, outcome.Success(),
                            outcome.Failed(), nullptr, nullptr, "noAddInventory");
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(player->Get<inventory::IInventory>()->GetItemQuantity("sword"), 0);
    // -1 rather than a coin count shows that no save of the player took place at all.
    EXPECT_EQ(Saved("player", "coin"), -1);
}

} // namespace
} // namespace framework::modules::exchange
