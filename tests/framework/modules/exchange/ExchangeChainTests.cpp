#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/advertising/AdNetwork.h"
#include "framework/modules/econ/EconomyWorld.h"
#include "framework/modules/econ/RecordingPurchaseListener.h"
#include "framework/modules/exchange/CurrencyExchangeFee.h"
#include "framework/modules/exchange/ExchangeHandler.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/FreeExchangeFee.h"
#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/exchange/IAPPurchaseDispatcher.h"
#include "framework/modules/exchange/TradeHelper.h"
#include "framework/modules/exchange/VirtualItemExchangeFee.h"
#include "framework/modules/exchange/WatchAdExchangeFee.h"
#include "support/TestApp.h"

namespace framework::modules::exchange {
namespace {

using econ_testing::Outcome;

class ExchangeChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Item("coin");
        world.Item("gold");
        world.Item("sword");
        world.Item("gem", true, 10);
        world.Rate("sword_for_coins", "sword", CurrencyExchangeFee::Create("coin", 10));
        world.Register();
        manager = world.Exchange();
        ASSERT_NE(manager, nullptr);
        player = world.NewInventory("player");
        stock = world.NewInventory("stock");
    }

    // Buys `amount` of the item from the stock through the given chain.
    Outcome Buy(const std::string& itemId, int amount, const std::string& process = "default",
                bool withSeller = true) {
        Outcome outcome;
        auto seller = withSeller ? std::make_shared<Seller>(stock, stock) : nullptr;
        auto buyer = std::make_shared<Buyer>(player, itemId, amount, player, true);
        manager->Exchange(process, seller, buyer, nullptr, outcome.Success(), outcome.Failed());
        return outcome;
    }
    // A rewarded-ad placement served by one network, registered with the advertiser.
    std::shared_ptr<advertising::AdPlacement> RewardedPlacement(const std::string& id,
                                                                const std::string& network) {
        auto placement = std::make_shared<advertising::AdPlacement>();
        placement->id = id;
        placement->enable = true;
        placement->interval = 1;
        placement->showType = advertising::AdShowType::RewardedAd;
        advertising::PlacementAdNetworkDetail entry;
        entry.adNetwork = network;
        placement->adNetworks.push_back(entry);
        world.advertiser->AddPlacement(placement);
        return placement;
    }
    static std::vector<std::string> Received(const Outcome& outcome) {
        std::vector<std::string> lines;
        if (auto result = std::dynamic_pointer_cast<ExchangeResult>(outcome.result)) {
            for (const auto& item : result->receivedItemList) {
                lines.push_back(item->itemId + " x" + std::to_string(static_cast<int>(item->quantity)));
            }
        }
        return lines;
    }

    testing_support::TestApp app;
    econ_testing::EconomyWorld world;
    IExchangeManager* manager = nullptr;
    std::shared_ptr<inventory::Inventory> player;
    std::shared_ptr<inventory::Inventory> stock;
};

TEST_F(ExchangeChainTest, BothChainsExistAfterStartUp) {
    EXPECT_TRUE(manager->CanExchange("default"));
    EXPECT_TRUE(manager->CanExchange("noAddInventory"));
    EXPECT_FALSE(manager->CanExchange("other"));
}

TEST_F(ExchangeChainTest, CurrencyPaysTheSellerAndTheGoodsMove) {
    stock->AddItem("sword", 5);
    player->AddItem("coin", 25);
    Outcome shortOfCoins = Buy("sword", 3);
    EXPECT_FALSE(shortOfCoins.succeeded);
    EXPECT_EQ(shortOfCoins.code, 3);
    EXPECT_EQ(shortOfCoins.message, "Not enough currency coin");
    EXPECT_EQ(player->GetItemQuantity("coin"), 25);

    player->AddItem("coin", 5);
    Outcome bought = Buy("sword", 3);
    ASSERT_TRUE(bought.succeeded);
    EXPECT_EQ(Received(bought), (std::vector<std::string>{"sword x3"}));
    EXPECT_EQ(player->GetItemQuantity("coin"), 0);
    EXPECT_EQ(stock->GetItemQuantity("coin"), 30);
    EXPECT_EQ(stock->GetItemQuantity("sword"), 2);
    EXPECT_EQ(player->GetItemQuantity("sword"), 3);

    // The other chain stops after the result: the goods leave the stock but are not added.
    player->AddItem("coin", 10);
    Outcome held = Buy("sword", 1, "noAddInventory");
    ASSERT_TRUE(held.succeeded);
    EXPECT_EQ(Received(held), (std::vector<std::string>{"sword x1"}));
    EXPECT_EQ(player->GetItemQuantity("sword"), 3);
    EXPECT_EQ(stock->GetItemQuantity("sword"), 1);
}

TEST_F(ExchangeChainTest, TheSellersStockLimitsTheSale) {
    stock->AddItem("sword", 2);
    player->AddItem("coin", 100);
    Outcome soldOut = Buy("sword", 3);
    EXPECT_EQ(soldOut.code, 2);
    EXPECT_EQ(soldOut.message, "Seller had sold out all the item");
    EXPECT_EQ(player->GetItemQuantity("coin"), 100);

    stock->GetItemWithId("sword")->isInfiniteQuantity = true;
    EXPECT_TRUE(Buy("sword", 3).succeeded);
    EXPECT_EQ(stock->GetItemQuantity("sword"), 2); // an infinite entry never runs out or changes

    // Without a seller nothing runs out; the price is paid to nobody.
    Outcome noSeller = Buy("sword", 1, "default", false);
    EXPECT_TRUE(noSeller.succeeded);
    EXPECT_EQ(player->GetItemQuantity("sword"), 4);
    EXPECT_EQ(stock->GetItemQuantity("coin"), 30);
}

TEST_F(ExchangeChainTest, RefusedRequestsTakeNothing) {
    stock->AddItem("sword", 5);
    stock->AddItem("gold", 5);
    player->AddItem("coin", 50);
    // An item without a rate is not handed out for free.
    Outcome unpriced = Buy("gold", 1);
    EXPECT_FALSE(unpriced.succeeded);
    EXPECT_EQ(unpriced.code, 2);
    EXPECT_EQ(player->GetItemQuantity("gold"), 0);
    EXPECT_EQ(stock->GetItemQuantity("gold"), 5);

    // A negative amount would run the prices backwards.
    Outcome negative = Buy("sword", -3);
    EXPECT_FALSE(negative.succeeded);
    EXPECT_EQ(negative.code, 1);
    EXPECT_EQ(player->GetItemQuantity("coin"), 50);
    EXPECT_EQ(stock->GetItemQuantity("sword"), 5);
    EXPECT_EQ(stock->GetItemQuantity("coin"), 0);
}

TEST_F(ExchangeChainTest, AnItemFeeIsTakenWholeOrNotAtAll) {
    world.Rate("gem_for_items", "gem",
               VirtualItemExchangeFee::Create(
                   {VirtualItemExchangeModel("coin", 2), VirtualItemExchangeModel("gold", 3)}));
    stock->AddItem("gem", 5);
    player->AddItem("coin", 10);
    player->AddItem("gold", 2);
    Outcome shortOfGold = Buy("gem", 1);
    EXPECT_EQ(shortOfGold.code, 3);
    EXPECT_EQ(shortOfGold.message, "Not enough item gold");
    EXPECT_EQ(player->GetItemQuantity("coin"), 10);

    player->AddItem("gold", 4);
    ASSERT_TRUE(Buy("gem", 2).succeeded);
    EXPECT_EQ(player->GetItemQuantity("coin"), 6);
    EXPECT_EQ(player->GetItemQuantity("gold"), 0);
    EXPECT_EQ(stock->GetItemQuantity("gold"), 6);
    EXPECT_EQ(player->GetItemQuantity("gem"), 2);

    // Two lines of one item were each checked against the whole amount: 5 + 5 with 6 held passed
    // and left -4. They are added up first.
    world.Rate("sword_for_gold", "sword",
               VirtualItemExchangeFee::Create(
                   {VirtualItemExchangeModel("gold", 5), VirtualItemExchangeModel("gold", 5)}));
    stock->AddItem("sword", 1);
    player->AddItem("gold", 6);
    Outcome twoLines;
    manager->Exchange("default", std::make_shared<Seller>(stock, stock),
                      std::make_shared<Buyer>(player, "sword_for_gold", 1, player, false), nullptr,
                      twoLines.Success(), twoLines.Failed());
    EXPECT_EQ(twoLines.message, "Not enough item gold");
    EXPECT_EQ(player->GetItemQuantity("gold"), 6);
    player->AddItem("gold", 4);
    Outcome paid;
    manager->Exchange("default", std::make_shared<Seller>(stock, stock),
                      std::make_shared<Buyer>(player, "sword_for_gold", 1, player, false), nullptr,
                      paid.Success(), paid.Failed());
    ASSERT_TRUE(paid.succeeded);
    EXPECT_EQ(player->GetItemQuantity("gold"), 0);
    EXPECT_EQ(player->GetItemQuantity("sword"), 1);
}

// The goods were capped at the buyer's limit after the price was taken, and the trade reported
// success. A request the buyer has no room for is refused before anything is paid.
TEST_F(ExchangeChainTest, ARequestBeyondTheBuyersLimitTakesNothing) {
    world.Rate("gem_for_coins", "gem", CurrencyExchangeFee::Create("coin", 1));
    stock->AddItem("gem", 10);
    player->AddItem("coin", 20);
    player->AddItem("gem", 8); // limit 10
    for (std::string process : {"default", "noAddInventory"}) {
        SCOPED_TRACE(process);
        Outcome tooMany = Buy("gem", 3, process);
        EXPECT_EQ(tooMany.code, 6);
        EXPECT_EQ(tooMany.message, "Not enough room for item gem");
        EXPECT_EQ(player->GetItemQuantity("coin"), 20);
        EXPECT_EQ(stock->GetItemQuantity("gem"), 10);
    }
    ASSERT_TRUE(Buy("gem", 2).succeeded);
    EXPECT_EQ(player->GetItemQuantity("gem"), 10);
    EXPECT_EQ(player->GetItemQuantity("coin"), 18);
    EXPECT_EQ(Buy("gem", 1).code, 6);
}

TEST_F(ExchangeChainTest, RatesByExchangeIdAndCustomRates) {
    world.Rate("free_gold", "gold", FreeExchangeFee::Create());
    stock->AddItem("gold", 1);
    Outcome outcome;
    manager->Exchange("default", std::make_shared<Seller>(stock, stock),
                      std::make_shared<Buyer>(player, "free_gold", 1, player, false), nullptr,
                      outcome.Success(), outcome.Failed());
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(Received(outcome), (std::vector<std::string>{"gold x1"}));

    // A seller's own rate replaces the table for the trade.
    auto seller = std::make_shared<Seller>(stock, stock);
    seller->customRate = std::make_shared<ExchangeRate>();
    seller->customRate->itemId = "sword";
    seller->customRate->fee = CurrencyExchangeFee::Create("gold", 1);
    stock->AddItem("sword", 1);
    player->AddItem("gold", 1);
    Outcome custom;
    manager->Exchange("default", seller, std::make_shared<Buyer>(player, "sword", 1, player, true), nullptr,
                      custom.Success(), custom.Failed());
    ASSERT_TRUE(custom.succeeded);
    EXPECT_EQ(player->GetItemQuantity("gold"), 1); // paid 1 gold from the 2 held
    EXPECT_EQ(player->GetItemQuantity("coin"), 0);
}

TEST_F(ExchangeChainTest, WatchingARewardedAdPays) {
    world.Rate("gem_for_ad", "gem", WatchAdExchangeFee::Create("reward_gem"));
    auto placement = RewardedPlacement("reward_gem", "test");

    Outcome watched = Buy("gem", 1, "default", false);
    ASSERT_TRUE(watched.succeeded);
    EXPECT_EQ(player->GetItemQuantity("gem"), 1);

    world.network->rewardAdShowSuccess = false;
    Outcome skipped = Buy("gem", 1, "default", false);
    EXPECT_EQ(skipped.code, 5);
    EXPECT_EQ(skipped.message, "Placement is not available");

    // A trigger refused without any broadcast (thinned out) still ends the step.
    world.network->rewardAdShowSuccess = true;
    placement->intervalType = advertising::IntervalType::Frequency;
    placement->interval = 2;
    Outcome thinned = Buy("gem", 1, "default", false);
    EXPECT_TRUE(thinned.done);
    EXPECT_EQ(thinned.code, 5);
    EXPECT_TRUE(manager->CanExchange("default"));
    EXPECT_EQ(player->GetItemQuantity("gem"), 1);
}

// A network whose ads end later, when the test says so, as a real network's do.
class LateAdNetwork : public advertising::AdNetwork {
public:
    LateAdNetwork() : AdNetwork("late") {}
    void Initialize() override {}
    void GrantDataPrivacyConsent() override {}
    void RevokeDataPrivacyConsent() override {}
    bool IsAdAvailable(advertising::AdShowType, const std::string&) override { return true; }
    void ShowAd(advertising::AdShowType type, const std::string&,
                advertising::ShowAdCallback callback) override {
        showing.push_back(std::move(callback));
    }
    void HideAd(advertising::AdShowType, const std::string&, advertising::ShowAdCallback) override {}
    // Ends the ad shown `index`-th with a rewarded outcome.
    void End(size_t index, bool success = true) {
        showing.at(index)(advertising::ShowAdResult{advertising::AdShowType::RewardedAd, success, ""});
    }
    std::vector<advertising::ShowAdCallback> showing;
};

// Every waiting watch-ad step took the first outcome of any placement: one ad paid for two
// exchanges, and another placement's refusal failed a step whose own ad then went unheard.
TEST_F(ExchangeChainTest, AnAdOutcomeEndsOneStepOfItsOwnPlacement) {
    auto network = std::make_shared<LateAdNetwork>();
    world.advertiser->RegisterAdNetwork(network);
    RewardedPlacement("reward_gem", "late");
    RewardedPlacement("reward_gold", "late");
    world.Rate("gem_for_ad", "gem", WatchAdExchangeFee::Create("reward_gem"));
    world.Rate("gold_for_ad", "gold", WatchAdExchangeFee::Create("reward_gold"));

    auto exchange = [&](const std::string& process, const std::string& itemId, Outcome& outcome) {
        manager->Exchange(process, nullptr, std::make_shared<Buyer>(player, itemId, 1, player, true), nullptr,
                          outcome.Success(), outcome.Failed());
    };
    Outcome gold;
    Outcome gems;
    exchange("default", "gold", gold);
    exchange("noAddInventory", "gem", gems);
    ASSERT_EQ(network->showing.size(), 2u);
    // Another placement's refusal and outcome reach only the step of that placement.
    world.advertiser->TriggerAdAtPlacement("missing");
    network->End(0);
    EXPECT_TRUE(gold.succeeded);
    EXPECT_FALSE(gems.done);
    EXPECT_EQ(player->GetItemQuantity("gold"), 1);

    // Two steps wait for one placement: each ad pays for one of them, the earliest first.
    Outcome moreGems;
    exchange("default", "gem", moreGems);
    ASSERT_EQ(network->showing.size(), 3u);
    network->End(1);
    EXPECT_TRUE(gems.succeeded);
    EXPECT_FALSE(moreGems.done);
    network->End(2, false);
    EXPECT_EQ(moreGems.code, 5);
    EXPECT_EQ(player->GetItemQuantity("gem"), 0);
    EXPECT_TRUE(manager->CanExchange("default"));
    EXPECT_TRUE(manager->CanExchange("noAddInventory"));
}

TEST_F(ExchangeChainTest, APurchaseCompletesOnlyTheExchangeThatBoughtIt) {
    world.Product("gem_pack");
    world.Product("coin_pack");
    world.Rate("gems_for_money", "gem", IAPExchangeFee::Create("gem_pack"));
    world.Rate("coins_for_money", "coin", IAPExchangeFee::Create("coin_pack"));
    auto other = world.NewInventory("other");

    // One exchange on each chain, each waiting for its own product.
    Outcome gems;
    Outcome coins;
    manager->Exchange("default", nullptr, std::make_shared<Buyer>(player, "gem", 1, player, true), nullptr,
                      gems.Success(), gems.Failed());
    manager->Exchange("noAddInventory", nullptr, std::make_shared<Buyer>(other, "coin", 1, other, true),
                      nullptr, coins.Success(), coins.Failed());
    EXPECT_FALSE(manager->CanExchange("default"));
    app.RunFor(0.4); // the first purchase answers
    EXPECT_TRUE(gems.succeeded);
    EXPECT_FALSE(coins.done);
    EXPECT_EQ(player->GetItemQuantity("gem"), 1);
    app.RunFor(0.4);
    EXPECT_TRUE(coins.succeeded);
    EXPECT_EQ(Received(coins), (std::vector<std::string>{"coin x1"}));

    // Both chains waiting for the same product: each purchase completes one of them.
    Outcome first;
    Outcome second;
    manager->Exchange("default", nullptr, std::make_shared<Buyer>(player, "gem", 1, player, true), nullptr,
                      first.Success(), first.Failed());
    manager->Exchange("noAddInventory", nullptr, std::make_shared<Buyer>(other, "gem", 1, other, true),
                      nullptr, second.Success(), second.Failed());
    app.RunFor(0.4);
    EXPECT_TRUE(first.succeeded);
    EXPECT_FALSE(second.done);
    app.RunFor(0.4);
    EXPECT_TRUE(second.succeeded);
    EXPECT_TRUE(world.purchaser->PendingPurchased()->empty());

    // A purchase made while no exchange waits is left for other listeners.
    auto bystander = std::make_shared<econ_testing::RecordingPurchaseListener>(false);
    world.purchaser->AddListener(bystander);
    world.purchaser->PurchaseProduct("gem_pack");
    app.RunFor(0.4);
    ASSERT_EQ(bystander->successes.size(), 1u);
    EXPECT_EQ(world.purchaser->PendingPurchased()->size(), 1u);

    // A failed purchase fails its exchange with the reason's name.
    world.purchaser->simulateFailedPurchase = true;
    world.purchaser->simulateFailedReason = purchasing::PurchaseFailedReason::UserCancelled;
    app.Step(1);
    Outcome cancelled;
    manager->Exchange("default", nullptr, std::make_shared<Buyer>(player, "gem", 1, player, true), nullptr,
                      cancelled.Success(), cancelled.Failed());
    app.RunFor(0.4);
    EXPECT_EQ(cancelled.code, 4);
    EXPECT_EQ(cancelled.message, "UserCancelled");
    EXPECT_EQ(player->GetItemQuantity("gem"), 2);

    // Answers out of request order: the coin answer comes first and pays only the coin exchange
    // (a first-come dispatcher would hand it to the gem exchange, which asked first).
    world.purchaser->simulateFailedPurchase = false;
    app.Step(1);
    Outcome gemsFirst;
    Outcome coinsSecond;
    manager->Exchange("default", nullptr, std::make_shared<Buyer>(player, "gem", 1, player, true), nullptr,
                      gemsFirst.Success(), gemsFirst.Failed());
    manager->Exchange("noAddInventory", nullptr, std::make_shared<Buyer>(other, "coin", 1, other, true),
                      nullptr, coinsSecond.Success(), coinsSecond.Failed());
    auto coinAnswer = std::make_shared<purchasing::PurchasedProduct>();
    coinAnswer->id = "coin_pack";
    coinAnswer->productId = "store.coin_pack";
    EXPECT_TRUE(IAPPurchaseDispatcher::For(world.purchaser.get())->OnPurchaseSuccess(coinAnswer));
    EXPECT_TRUE(coinsSecond.succeeded);
    EXPECT_FALSE(gemsFirst.done);
    app.RunFor(0.4);
    EXPECT_TRUE(gemsFirst.succeeded);
    EXPECT_EQ(player->GetItemQuantity("gem"), 3);
}

// Nothing in the framework offered purchases left pending by an earlier run to the listeners.
TEST(ExchangeStartupTest, PurchasesLeftPendingAreOfferedAgainAtStartUp) {
    testing_support::TestApp app;
    econ_testing::EconomyWorld world;
    world.Product("gem_pack");
    auto left = std::make_shared<purchasing::PurchasedProduct>();
    left->id = "gem_pack";
    left->status = purchasing::PurchaseStatus::Restored;
    auto pending = std::make_shared<purchasing::PurchasedProductList>(purchasing::PurchasedProductList{left});
    world.purchaser->SetPendingPurchased(pending);
    auto game = std::make_shared<econ_testing::RecordingPurchaseListener>(true);
    world.purchaser->AddListener(game);
    world.Register(); // the exchange step runs after the purchase service exists
    ASSERT_EQ(game->successes.size(), 1u);
    EXPECT_EQ(game->successes[0], left);
    EXPECT_TRUE(pending->empty());
}

TEST_F(ExchangeChainTest, TradeHelperUsesTheFullChainAndOneUnit) {
    world.Rate("free_sword", "sword", FreeExchangeFee::Create());
    Outcome outcome;
    TradeHelper::StartTrade(manager, "free_sword", false, player, outcome.Success(), outcome.Failed());
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(player->GetItemQuantity("sword"), 1);
}

} // namespace
} // namespace framework::modules::exchange
