/*
 * Covers saving an actor's inventory and equipment slots to a profile, loading them into another
 * actor, and building the player at startup from its saved record or, without one, from its
 * settings. The save tests call CasualActorExtensions directly and reopen the storage to read back
 * what was written. The startup tests put tables into the manifest, run the loader steps and fetch
 * the actor from the registered manager. Both fixtures use the same item table, and both clear the
 * global service locator when they end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/os/Paths.h"
#include "framework/core/PersistentStorage.h"
#include "framework/core/SerializerReader.h"
#include "framework/core/SerializerWriter.h"
#include "framework/core/VirtualItemDatabase.h"
#include "framework/modules/actor/Actor.h"
#include "framework/modules/actor/ActorManagerInitializer.h"
#include "framework/modules/actor/ActorSettingDatabase.h"
#include "framework/modules/actor/ArmorItem.h"
#include "framework/modules/actor/CasualActorExtensions.h"
#include "framework/modules/actor/CasualActorInitializer.h"
#include "framework/modules/actor/CasualGameActorSaveData.h"
#include "framework/modules/actor/EquimentSlot.h"
#include "framework/modules/actor/Equipable.h"
#include "framework/modules/actor/IActorManager.h"
#include "framework/modules/actor/WeaponItem.h"
#include "framework/modules/inventory/Inventory.h"
#include "tests/framework/modules/LiveOpsStartup.h"
#include "tests/framework/modules/LiveOpsTestStorage.h"

using namespace framework::modules::actor;
using framework::core::ServiceLocator;
using framework::core::VirtualItem;
using framework::core::VirtualItemDatabase;
using framework::modules::inventory::IInventory;
using framework::modules::inventory::Inventory;

namespace {

// Builds the item table both fixtures use. A limit of 0 leaves an item unlimited, so only gem is
// capped, at 10. The sword and the plate have item classes of their own, from which a slot built
// from settings can take its type.
std::shared_ptr<VirtualItemDatabase> ItemTable() {
    auto items = std::make_shared<VirtualItemDatabase>();
    auto add = [&](std::shared_ptr<VirtualItem> item, const std::string& id, float limit = 0) {
        item->SetId(id);
        item->limited = limit > 0;
        item->limitedQuantity = limit;
        items->AddRecord(item);
    };
    add(std::make_shared<VirtualItem>(), "gold");
    add(std::make_shared<VirtualItem>(), "gem", 10);
    add(std::make_shared<VirtualItem>(), "energy");
    add(std::make_shared<WeaponItem>(), "sword");
    add(std::make_shared<ArmorItem>(), "plate");
    return items;
}

// An empty type is allowed and shows up as "none" in Slots().
std::shared_ptr<EquimentSlot> Slot(const std::string& id, const std::string& item, engine::Type kind) {
    auto slot = std::make_shared<EquimentSlot>();
    slot->SetDefaultData(id, item, kind);
    return slot;
}

// "slot=item:kind" for every slot.
std::vector<std::string> Slots(const IActor& actor) {
    // The actor must hold an IEquipable, since the result of Get() is used directly. Entries
    // follow the order of the slot list, so comparing the result checks the order as well as the
    // content.
    std::vector<std::string> slots;
    for (const auto& slot : actor.Get<IEquipable>()->Slots()) {
        slots.push_back(slot->Id() + "=" + slot->EquimentId() + ":" +
                        (slot->EquimentType() ? slot->EquimentType().ShortName() : "none"));
    }
    return slots;
}

// The framework builds a new fixture for each test, so records saved by one test are not seen by
// the next.
class CasualActorSaveTest : public ::testing::Test {
protected:
    // The three slots cover the combinations a save has to keep: an item with a type, a type
    // without an item, and neither.
    std::shared_ptr<Actor> Player() {
        auto actor = std::make_shared<Actor>("player");
        auto inventory = std::make_shared<Inventory>("Bag", items);
        inventory->AddItem("gold", 50);
        actor->Add<IInventory>(inventory);
        auto equipable = std::make_shared<Equipable>();
        equipable->AddSlot(Slot("hand", "sword", engine::Type::Of<WeaponItem>()));
        equipable->AddSlot(Slot("body", "", engine::Type::Of<ArmorItem>()));
        equipable->AddSlot(Slot("bag", "", {}));
        actor->Add<IEquipable>(equipable);
        return actor;
    }
    // Reads through the storage that is open now, so after Reopen() the record comes from the new
    // storage. TryGet() gives a pointer to the stored shared pointer, null for an unknown id,
    // hence the check before it is dereferenced.
    std::shared_ptr<CasualActorSaveData> Entry(const std::string& id) {
        auto* entry = storage.Get().GetProfileData<CasualGameActorSaveData>()->actors.TryGet(id);
        return entry ? *entry : nullptr;
    }

    liveops_tests::TestStorage storage;
    std::shared_ptr<VirtualItemDatabase> items = ItemTable();
};

} // namespace

TEST_F(CasualActorSaveTest, AnActorComesBackWithItsInventoryAndSlots) {
    auto player = Player();
    EXPECT_TRUE(CasualActorExtensions::Save(*player, storage.Get()));
    // The record holds the inventory's live map.
    EXPECT_EQ(Entry("player")->actorInventory->items, player->Get<IInventory>()->ItemMap());

    // Replaces the storage that took the save, so Load() has to work from the files and cannot
    // pass by finding objects still in memory.
    storage.Reopen();
    Actor loaded("player");
    // Stands for an inventory the actor already has. Load() must put a new object in its place,
    // not fill this one, which is used again below.
    auto untouched = std::make_shared<Inventory>();
    loaded.Add<IInventory>(untouched);
    ASSERT_TRUE(CasualActorExtensions::Load(loaded, storage.Get()));
    auto inventory = loaded.Get<IInventory>();
    EXPECT_NE(inventory, untouched);
    EXPECT_EQ(inventory->Name(), "Bag");
    EXPECT_FLOAT_EQ(inventory->GetItemQuantity("gold"), 50);
    EXPECT_EQ(Slots(loaded),
              (std::vector<std::string>{"hand=sword:WeaponItem", "body=:ArmorItem", "bag=:none"}));

    Actor stranger("stranger");
    // Without a record, Load() returns false and leaves the actor as it was: the same inventory
    // object stays and no IEquipable is added.
    stranger.Add<IInventory>(untouched);
    EXPECT_FALSE(CasualActorExtensions::Load(stranger, storage.Get()));
    EXPECT_EQ(stranger.Get<IInventory>(), untouched);
    EXPECT_EQ(stranger.Get<IEquipable>(), nullptr);
}

TEST_F(CasualActorSaveTest, SavingAgainKeepsOneSavedSlotPerId) {
    auto player = Player();
    CasualActorExtensions::Save(*player, storage.Get());
    auto equipable = player->Get<IEquipable>();
    // One slot is changed, one removed and one added between the saves. Saved slots are matched by
    // id, so body is updated in place, hand and bag keep their positions and head goes to the end.
    equipable->GetEquipmentSlot("body")->Equip("plate");
    equipable->RemoveSlot(equipable->GetEquipmentSlot("hand"));
    equipable->AddSlot(Slot("head", "", {}));
    player->Get<IInventory>()->SetName("Renamed"); // the saved name was taken at the first save
    CasualActorExtensions::Save(*player, storage.Get());

    auto entry = Entry("player");
    std::vector<std::string> saved;
    for (const auto& slot : entry->actorEquipment->slots) {
        saved.push_back(slot.id + "=" + slot.equipmentId);
    }
    // The dropped hand slot stays in the record.
    EXPECT_EQ(saved, (std::vector<std::string>{"hand=sword", "body=plate", "bag=", "head="}));
    EXPECT_EQ(entry->actorInventory->inventoryName, "Bag");
}

TEST_F(CasualActorSaveTest, AnActorLackingAComponentSavesWhatItHas) {
    Actor noEquipment("merchant");
    auto stock = std::make_shared<Inventory>(items);
    stock->AddItem("gem", 3);
    noEquipment.Add<IInventory>(stock);
    // A missing component is no failure: the save succeeds and that part of the record stays null.
    EXPECT_TRUE(CasualActorExtensions::Save(noEquipment, storage.Get()));
    EXPECT_NE(Entry("merchant")->actorInventory, nullptr);
    EXPECT_EQ(Entry("merchant")->actorEquipment, nullptr);

    Actor noInventory("statue");
    auto equipable = std::make_shared<Equipable>();
    equipable->AddSlot(Slot("hand", "sword", engine::Type::Of<WeaponItem>()));
    noInventory.Add<IEquipable>(equipable);
    EXPECT_TRUE(CasualActorExtensions::Save(noInventory, storage.Get()));
    EXPECT_EQ(Entry("statue")->actorInventory, nullptr);
    EXPECT_EQ(Entry("statue")->actorEquipment->slots.size(), 1u);

    // An actor with no components still gets a record, which carries just its id.
    Actor bare("ghost");
    CasualActorExtensions::Save(bare, storage.Get());
    EXPECT_EQ(Entry("ghost")->actorId, "ghost");

    // A part saved earlier stays when the actor later lacks it.
    Actor again("merchant");
    CasualActorExtensions::Save(again, storage.Get());
    storage.Reopen();
    Actor merchant("merchant");
    ASSERT_TRUE(CasualActorExtensions::Load(merchant, storage.Get()));
    EXPECT_FLOAT_EQ(merchant.Get<IInventory>()->GetItemQuantity("gem"), 3);
    // The merchant's record has no equipment part, yet Load() still gives the actor an IEquipable,
    // with no slots in it.
    EXPECT_TRUE(merchant.Get<IEquipable>()->Slots().empty());
}

namespace {

// Prepares settings for a player whose items and slots reach the limit, the infinite amount and
// the unknown item. The tables go into the manifest only in Start(), so a test can first change
// the step or write an earlier profile.
class CasualActorStartupTest : public ::testing::Test {
protected:
    CasualActorStartupTest() {
        auto player = std::make_shared<ActorSetting>();
        player->SetId("player");
        // The 15 gems exceed the limit of 10, and ghost has no record in the item table, so
        // neither can be taken over as written.
        for (auto [id, quantity, infinite] : {std::tuple{"gold", 100.0f, false},
                                              {"gem", 15.0f, false},
                                              {"energy", 5.0f, true},
                                              {"ghost", 1.0f, true}}) {
            InventoryItemSetting item;
            item.itemId = id;
            item.quantity = quantity;
            item.isInfiniteAmount = infinite;
            player->inventoryItems.push_back(item);
        }
        // No slot type is set here, so a type seen after startup must come from the item in the
        // slot.
        for (auto [slotId, item] : {std::pair{"hand", "sword"}, {"body", ""}, {"charm", "unknown"}}) {
            EquimentItemSetting slot;
            slot.slotId = slotId;
            slot.equimentId = item;
            player->equimentSlots.push_back(slot);
        }
        settings->AddRecord(player);
        step->actorId = "player";
    }
    // Adds the tables before running the steps that need them, so call it once per test, after
    // changes to the step or the profile. A failed run is reported but does not stop the function,
    // hence the null check on the manager. A null result otherwise means that the manager has no
    // "player".
    std::shared_ptr<IActor> Start() {
        startup.manifest->AddTable(items);
        startup.manifest->AddTable(settings);
        startup.Add(std::make_shared<ActorManagerInitializer>());
        startup.Add(step);
        EXPECT_TRUE(startup.Run());
        auto* manager = ServiceLocator::Get<IActorManager>("default");
        EXPECT_NE(manager, nullptr);
        return manager ? manager->GetActor("player") : nullptr;
    }

    liveops_tests::StartupFixture startup;
    std::shared_ptr<VirtualItemDatabase> items = ItemTable();
    std::shared_ptr<ActorSettingDatabase> settings = std::make_shared<ActorSettingDatabase>();
    std::shared_ptr<CasualActorInitializer> step = std::make_shared<CasualActorInitializer>();
};

} // namespace

TEST_F(CasualActorStartupTest, AFreshProfileBuildsThePlayerFromItsSettings) {
    std::shared_ptr<IActor> player = Start();
    ASSERT_NE(player, nullptr);
    auto inventory = player->Get<IInventory>();
    // The fixture gives the inventory no name, so this is the default one.
    EXPECT_EQ(inventory->Name(), "Default Inventory");
    EXPECT_FLOAT_EQ(inventory->GetItemQuantity("gold"), 100);
    EXPECT_FLOAT_EQ(inventory->GetItemQuantity("gem"), 10); // its limit
    EXPECT_TRUE(inventory->GetItemWithId("energy")->isInfiniteQuantity);
    EXPECT_FALSE(inventory->HasItem("ghost")); // not in the item table
    // The sword's record gives the hand slot its WeaponItem type. The charm slot keeps the name
    // "unknown" although the table has no such item, and so it stays without a type, as does the
    // slot with no item.
    EXPECT_EQ(Slots(*player),
              (std::vector<std::string>{"hand=sword:WeaponItem", "body=:none", "charm=unknown:none"}));
}

TEST_F(CasualActorStartupTest, ASavedPlayerIsBuiltFromTheProfile) {
    {
        using namespace framework::core;
        // Plays the part of an earlier launch. The format and the "Data" subfolder must match what
        // the startup storage reads, or the record would not be found and the player would be
        // built from the settings. The enclosing block closes this storage before Start() opens
        // its own.
        PersistentStorage earlier(std::make_shared<SerializerWriter>(DataFormat::Binary),
                                  std::make_shared<SerializerReader>(DataFormat::Binary),
                                  engine::os::Paths::Join(startup.folder.Path(), "Data"));
        earlier.LoadProfileData("");
        Actor saved("player");
        auto bag = std::make_shared<Inventory>("Bag", items);
        bag->AddItem("gold", 5);
        saved.Add<IInventory>(bag);
        auto equipable = std::make_shared<Equipable>();
        equipable->AddSlot(Slot("body", "plate", engine::Type::Of<ArmorItem>()));
        saved.Add<IEquipable>(equipable);
        ASSERT_TRUE(CasualActorExtensions::Save(saved, earlier));
    }
    std::shared_ptr<IActor> player = Start();
    ASSERT_NE(player, nullptr);
    auto inventory = player->Get<IInventory>();
    EXPECT_EQ(inventory->Name(), "Bag");
    EXPECT_FLOAT_EQ(inventory->GetItemQuantity("gold"), 5);
    EXPECT_FALSE(inventory->HasItem("gem")); // starting items are not applied to a saved actor
    inventory->AddItem("gem", 2);            // the item table was given back
    EXPECT_FLOAT_EQ(inventory->GetItemQuantity("gem"), 2);
    // The settings list hand, body and charm, so a single slot here shows that the saved slots
    // replace them and are not merged with them.
    EXPECT_EQ(Slots(*player), (std::vector<std::string>{"body=plate:ArmorItem"}));
}

TEST_F(CasualActorStartupTest, WithoutItsSettingsThereIsNoActor) {
    // Start() looks up "player" whatever id the step has, so the empty actor list checked at the
    // end is what shows that nothing was added under "nobody" either.
    step->actorId = "nobody";
    EXPECT_EQ(Start(), nullptr);
    // A missing setting must not hold up loading: the step completes, and Start() has already
    // checked that the whole run did.
    EXPECT_TRUE(step->Completed());
    EXPECT_TRUE(ServiceLocator::Get<IActorManager>("default")->Actors().empty());
}
