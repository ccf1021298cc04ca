// One start of an app that logs in and buys a real-money item, for the purchase kill test: it
// runs the framework's purchase, exchange and store front steps over the profile storage and a
// store whose books live outside the app's data folder, and can kill itself at the N-th point
// where a file is written or the store charges or hears an answer.
//
//   purchase_kill_driver --root DIR --path storefront|default [--kill-at N]
//
// DIR/app/Data holds the app's saves, DIR/store.ledger the store's transactions and
// DIR/logins.txt every login token whose record file was written. A run that ends prints
// "points N", the number of points it passed.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drivers/PurchaseKillShared.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/services/InAppPurchase.h"
#include "framework/core/ApplicationStartLoader.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/CurrencyItem.h"
#include "framework/core/LoaderContainer.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/ServiceLocator.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/exchange/CasualExchangeInitializer.h"
#include "framework/modules/exchange/ExchangeRateTable.h"
#include "framework/modules/exchange/ExchangeResult.h"
#include "framework/modules/exchange/IAPExchangeFee.h"
#include "framework/modules/exchange/IExchangeManager.h"
#include "framework/modules/exchange/TradeHelper.h"
#include "framework/modules/inventory/Inventory.h"
#include "framework/modules/inventory/InventoryExtensions.h"
#include "framework/modules/purchasing/IPurchaser.h"
#include "framework/modules/purchasing/ProductDatabase.h"
#include "framework/modules/purchasing/PurchasingInitializer.h"
#include "framework/modules/store/StoreFront.h"
#include "framework/modules/store/StoreFrontInitializer.h"
#include "framework/modules/store/StoreFrontSetting.h"

namespace {

namespace fw = framework;
namespace services = engine::services;
using namespace purchase_kill;

int killAt = 0;
int points = 0;
// The login being saved, and the file that lists every login whose record reached the disk.
std::string savingToken;
std::string writtenLogins;

// A point where the process may be killed: the killAt-th one kills it.
void Point() {
    if (++points == killAt) {
        std::raise(SIGKILL);
    }
}

class KillingWriter : public fw::core::SerializerWriter {
public:
    KillingWriter() : SerializerWriter(fw::core::DataFormat::Json) {}

protected:
    bool WriteObject(const WriteRequest& request, const std::string& path) override {
        Point();
        bool written = SerializerWriter::WriteObject(request, path);
        if (written && engine::os::Paths::FileName(path) == "DriverSession.dat") {
            // On disk now, whatever happens next: noted before the next point can kill the process.
            auto listed = engine::os::File::ReadText(writtenLogins);
            engine::os::File::WriteAtomic(writtenLogins, (listed ? listed.value : "") + savingToken + "\n");
        }
        Point();
        return written;
    }
};

class KillingStorage : public fw::core::PersistentStorage {
public:
    using PersistentStorage::PersistentStorage;

protected:
    bool PutInPlace(const std::string& staged, const std::string& target) override {
        Point();
        bool moved = PersistentStorage::PutInPlace(staged, target);
        Point();
        return moved;
    }
};

engine::Task<> NextTickThen(std::function<void()> action) {
    co_await engine::NextTick();
    action();
}

// A store that charges before it delivers, keeps its books in a ledger file, and delivers every
// transaction the app has not answered complete again when the app starts it.
class LedgerStore : public services::IStore,
                    public services::IStoreController,
                    public services::IExtensionProvider,
                    public std::enable_shared_from_this<LedgerStore> {
public:
    explicit LedgerStore(std::string ledger) : _ledger(std::move(ledger)) {}

    void Initialize(std::weak_ptr<services::IStoreListener> listener,
                    std::vector<services::ProductDefinition> definitions) override {
        _listener = listener;
        for (const auto& definition : definitions) {
            auto product = std::make_shared<services::StoreProduct>();
            product->storeSpecificId = definition.storeSpecificId;
            product->type = definition.type;
            product->availableToPurchase = true;
            product->metadata.localizedTitle = definition.storeSpecificId;
            _catalogue.push_back(product);
        }
        auto self = shared_from_this();
        NextTickThen([self] {
            auto target = self->_listener.lock();
            if (!target) {
                return;
            }
            target->OnInitialized(self, self);
            for (const Transaction& entry : ReadLedger(self->_ledger)) {
                if (!entry.complete) {
                    self->Deliver(entry);
                }
            }
        });
    }
    std::vector<std::shared_ptr<services::StoreProduct>> AllProducts() const override { return _catalogue; }
    std::shared_ptr<services::StoreProduct> WithId(const std::string& storeSpecificId) const override {
        for (const auto& product : _catalogue) {
            if (product->storeSpecificId == storeSpecificId) {
                return product;
            }
        }
        return nullptr;
    }
    void InitiatePurchase(const std::shared_ptr<services::StoreProduct>& product) override {
        auto self = shared_from_this();
        std::string storeId = product->storeSpecificId;
        NextTickThen([self, storeId] {
            auto ledger = ReadLedger(self->_ledger);
            Transaction entry{"tx" + std::to_string(ledger.size() + 1), storeId, false};
            ledger.push_back(entry);
            Point();
            WriteLedger(self->_ledger, ledger); // charged
            Point();
            self->Deliver(entry);
        });
    }

private:
    void Deliver(const Transaction& entry) {
        auto target = _listener.lock();
        auto known = WithId(entry.storeId);
        if (!target || !known) {
            return;
        }
        auto bought = std::make_shared<services::StoreProduct>(*known);
        bought->transactionId = entry.id;
        bought->receipt = "{\"TransactionID\":\"" + entry.id + "\"}";
        services::PurchaseProcessingResult answer = target->ProcessPurchase(services::PurchaseEvent{bought});
        Point();
        if (answer == services::PurchaseProcessingResult::Complete) {
            auto ledger = ReadLedger(_ledger);
            for (Transaction& held : ledger) {
                if (held.id == entry.id) {
                    held.complete = true;
                }
            }
            WriteLedger(_ledger, ledger);
            Point();
        }
    }

    std::string _ledger;
    std::weak_ptr<services::IStoreListener> _listener;
    std::vector<std::shared_ptr<services::StoreProduct>> _catalogue;
};

// The game's own handling of purchases the store delivers unasked (bought in a run that ended
// before it could grant them): one gem into the player's inventory, saved.
class GameListener : public fw::modules::purchasing::IPurchaseListener {
public:
    GameListener(std::shared_ptr<fw::modules::inventory::Inventory> player,
                 fw::core::IPersistentStorage* storage)
        : _player(std::move(player)), _storage(storage) {}

    void OnInitialized(const fw::modules::purchasing::PurchasedProductList&) override {}
    void OnInitializeFailed(fw::modules::purchasing::InitPurchaseResult) override {}
    bool
    OnPurchaseSuccess(const std::shared_ptr<fw::modules::purchasing::PurchasedProduct>& purchased) override {
        if (purchased->status != fw::modules::purchasing::PurchaseStatus::Restored ||
            purchased->id != ProductId) {
            return false; // an answer to a request of this run: its exchange takes it
        }
        _player->AddItem(ItemId, 1);
        return fw::modules::inventory::InventoryExtensions::Save(*_player, *_storage);
    }
    void OnPurchaseFailed(const std::shared_ptr<fw::modules::purchasing::PurchasedProduct>&,
                          fw::modules::purchasing::PurchaseFailedReason) override {}
    void OnRestored(bool) override {}

private:
    std::shared_ptr<fw::modules::inventory::Inventory> _player;
    fw::core::IPersistentStorage* _storage;
};

// A start-up step of the game: adds its purchase listener as soon as the purchase service exists.
class GameListenerStep : public fw::core::ApplicationStartLoader {
public:
    explicit GameListenerStep(std::shared_ptr<GameListener> listener) : _listener(std::move(listener)) {}
    std::vector<engine::Type> DependenciesType() const override {
        return {engine::Type::Of<fw::modules::purchasing::PurchasingInitializer>()};
    }
    engine::Routine InitializeBody() override {
        if (auto* purchaser = fw::core::ServiceLocator::Get<fw::modules::purchasing::IPurchaser>("default")) {
            purchaser->AddListener(_listener);
        }
        co_return;
    }

private:
    std::shared_ptr<GameListener> _listener;
};

std::shared_ptr<fw::core::BaseScriptableManifest>
MakeManifest(std::shared_ptr<fw::core::VirtualItemDatabase> items) {
    auto gem = std::make_shared<fw::core::CurrencyItem>();
    gem->id = ItemId;
    items->AddRecord(gem);
    auto rates = std::make_shared<fw::modules::exchange::ExchangeRateTable>();
    auto rate = std::make_shared<fw::modules::exchange::ExchangeRate>();
    rate->exchangeId = "gem_for_money";
    rate->itemId = ItemId;
    rate->fee = fw::modules::exchange::IAPExchangeFee::Create(ProductId);
    rates->AddRecord(rate);
    auto products = std::make_shared<fw::modules::purchasing::ProductDatabase>();
    auto product = std::make_shared<fw::modules::purchasing::Product>();
    product->id = ProductId;
    product->platformIds.push_back(
        fw::modules::purchasing::ProductPlatformInfo(engine::Application::Platform(), StoreId));
    products->AddRecord(product);
    auto setting = std::make_shared<fw::modules::store::StoreFrontSetting>();
    auto category = std::make_shared<fw::modules::store::StoreCategory>();
    category->tabName = "gems";
    category->enable = true;
    fw::modules::store::StoreItemDetail detail;
    detail.id = ItemId;
    detail.isInfiniteAmount = true;
    category->storeItemIds.push_back(detail);
    setting->storeTabItems.push_back(category);
    setting->refreshStoreOnOpen = true;

    auto manifest = std::make_shared<fw::core::BaseScriptableManifest>();
    manifest->AddTable(items);
    manifest->AddTable(rates);
    manifest->AddTable(products);
    manifest->AddConfig(setting);
    return manifest;
}

std::string Argument(int argc, char** argv, const std::string& name, const std::string& fallback = "") {
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) {
            return argv[i + 1];
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv) {
    const std::string root = Argument(argc, argv, "--root");
    const std::string path = Argument(argc, argv, "--path", "storefront");
    killAt = std::atoi(Argument(argc, argv, "--kill-at", "0").c_str());
    if (root.empty()) {
        std::fprintf(stderr,
                     "usage: purchase_kill_driver --root DIR --path storefront|default [--kill-at N]\n");
        return 2;
    }
    const std::string ledgerPath = engine::os::Paths::Join(root, "store.ledger");
    writtenLogins = engine::os::Paths::Join(root, "logins.txt");
    engine::os::Paths::SetDataDir(engine::os::Paths::Join(root, "app"));

    engine::App app;
    auto tick = [&app](int frames) {
        for (int i = 0; i < frames; ++i) {
            app.Tick(1.0 / 60.0);
        }
    };
    auto storage = std::make_shared<KillingStorage>(
        std::make_shared<KillingWriter>(),
        std::make_shared<fw::core::SerializerReader>(fw::core::DataFormat::Json),
        engine::os::Paths::Join(engine::os::Paths::DataDir(), "Data"));
    storage->LoadGlobalData();
    storage->LoadProfileData("");
    fw::core::ServiceLocator::Add<fw::core::IPersistentStorage>(storage, true, "default");
    auto items = std::make_shared<fw::core::VirtualItemDatabase>();
    fw::core::ServiceLocator::Add<fw::core::IManifest>(MakeManifest(items), true, "default");
    auto store = std::make_shared<LedgerStore>(ledgerPath);
    services::StandardPurchasingModule::SetStore(store);

    auto player = std::make_shared<fw::modules::inventory::Inventory>(PlayerInventory, items);
    fw::modules::inventory::InventoryExtensions::Load(*player, *storage);
    auto listener = std::make_shared<GameListener>(player, storage.get());

    auto container = std::make_shared<fw::core::LoaderContainer>();
    container->Register(std::make_shared<fw::modules::purchasing::PurchasingInitializer>());
    container->Register(std::make_shared<GameListenerStep>(listener));
    container->Register(std::make_shared<fw::modules::exchange::CasualExchangeInitializer>());
    container->Register(std::make_shared<fw::modules::store::StoreFrontInitializer>());
    container->UpdateDependencies();
    container->RunInitialize();
    for (int frame = 0; frame < 600 && !container->HasCompleted(); ++frame) {
        tick(1);
    }
    auto* storeFront = dynamic_cast<fw::modules::store::StoreFront*>(
        fw::core::ServiceLocator::Get<fw::modules::store::IStoreFront>("default"));
    auto* exchange = fw::core::ServiceLocator::Get<fw::modules::exchange::IExchangeManager>("default");
    if (!container->HasCompleted() || !storeFront || !exchange) {
        std::fprintf(stderr, "start-up did not complete\n");
        return 3;
    }
    // The owner of the store front: hands the results to the player and saves the inventory.
    storeFront->SubscribePurchaseComplete([&](const fw::modules::store::PendingTransactionList& pendings) {
        for (const auto& pending : pendings) {
            if (auto result = std::dynamic_pointer_cast<fw::modules::exchange::ExchangeResult>(pending)) {
                for (const auto& item : result->receivedItemList) {
                    player->AddItem(item->itemId, item->quantity);
                }
            }
        }
        return fw::modules::inventory::InventoryExtensions::Save(*player, *storage);
    });
    storeFront->CheckForPendingTransactions();

    // Log in: a new player gets a token, and the session is saved.
    auto session = storage->GetProfileData<DriverSession>();
    if (session->token.empty()) {
        std::random_device random;
        session->token = "login-" + std::to_string(random()) + std::to_string(random());
        savingToken = session->token;
        storage->SaveSingleProfileData(session);
    }
    tick(2); // a store answer left from an earlier run arrives

    // Buy one gem, unless the store has charged for it already (then it is delivered again, or was).
    if (ReadLedger(ledgerPath).empty()) {
        bool done = false;
        if (path == "default") {
            fw::modules::exchange::TradeHelper::StartTrade(
                exchange, ItemId, true, std::static_pointer_cast<fw::modules::inventory::IInventory>(player),
                [&](std::shared_ptr<fw::modules::exchange::IExchangeResult>) { done = true; },
                [&](int32_t, const std::string&) { done = true; });
        } else {
            storeFront->OnPurchaseFailed().Subscribe([&](int32_t, const std::string&) { done = true; });
            storeFront->PurchaseStoreItem(ItemId, player);
        }
        for (int frame = 0; frame < 600 && !done && (path == "default" || storeFront->IsProcessing());
             ++frame) {
            tick(1);
        }
    }
    tick(5);
    std::printf("points %d\n", points);
    std::fflush(stdout);
    return 0;
}
