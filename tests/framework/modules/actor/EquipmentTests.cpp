/*
 * Checks an equipment slot on its own and then the container that holds slots. The slot tests
 * attach a recorder to the equip and unequip callbacks, run one action and compare both the order
 * of the calls and the id the slot shows during each call. The container tests add, find and
 * remove slots by object, by id and by item kind.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/modules/actor/ArmorItem.h"
#include "framework/modules/actor/EquimentSlot.h"
#include "framework/modules/actor/Equipable.h"
#include "framework/modules/actor/MaterialItem.h"
#include "framework/modules/actor/WeaponItem.h"

using namespace framework::modules::actor;

namespace {

// Records the slot callbacks, with what the slot reads at that moment.
struct SlotRecorder {
    // Each entry joins the id passed to the callback with the id the slot holds at that moment, so
    // one string shows whether the change came before or after the call. Both lambdas capture
    // this, so the recorder has to stay in place while its slot can still raise events.
    explicit SlotRecorder(EquimentSlot& slot) {
        slot.SubscribeOnEquiped([this](IEquipmentSlot& s, const std::string& id) {
            calls.push_back("in:" + id + " reads " + s.EquimentId());
        });
        slot.SubscribeOnUnequiped([this](IEquipmentSlot& s, const std::string& id) {
            calls.push_back("out:" + id + " reads " + s.EquimentId());
        });
    }
    std::vector<std::string> calls;
};

std::shared_ptr<EquimentSlot> MakeSlot(const std::string& id, engine::Type kind,
                                       const std::string& item = "") {
    auto slot = std::make_shared<EquimentSlot>();
    slot->SetDefaultData(id, item, kind);
    return slot;
}

} // namespace

TEST(EquimentSlotTest, EquipAndUnequipRaiseTheirCallbacks) {
    struct Case {
        const char* name;
        std::string held;
        std::function<void(EquimentSlot&)> act;
        std::vector<std::string> expected;
        std::string after;
    };
    // The unequip call comes while the old id is still held, and the equip call after the new one
    // is stored. Equipping the id already held is no shortcut: axe over axe still gives out and
    // then in. An empty id acts as an unequip, and is silent when the slot is already empty.
    std::vector<Case> cases = {
        {"equip into empty",
         "",
         [](EquimentSlot& s) { s.Equip("sword"); },
         {"in:sword reads sword"},
         "sword"},
        {"equip over filled",
         "axe",
         [](EquimentSlot& s) { s.Equip("sword"); },
         {"out:axe reads axe", "in:sword reads sword"},
         "sword"},
        {"equip same id",
         "axe",
         [](EquimentSlot& s) { s.Equip("axe"); },
         {"out:axe reads axe", "in:axe reads axe"},
         "axe"},
        {"equip empty on filled", "axe", [](EquimentSlot& s) { s.Equip(""); }, {"out:axe reads axe"}, ""},
        {"equip empty on empty", "", [](EquimentSlot& s) { s.Equip(""); }, {}, ""},
        {"unequip twice",
         "axe",
         [](EquimentSlot& s) {
             s.Unequip();
             s.Unequip();
         },
         {"out:axe reads axe"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto slot = MakeSlot("hand", engine::Type::Of<WeaponItem>(), c.held);
        // Subscribed after the slot has been filled, so the list holds only what the action under
        // test raises.
        SlotRecorder recorder(*slot);
        c.act(*slot);
        EXPECT_EQ(recorder.calls, c.expected);
        EXPECT_EQ(slot->EquimentId(), c.after);
    }
}

TEST(EquimentSlotTest, SetDefaultDataRaisesNothing) {
    EquimentSlot slot;
    SlotRecorder recorder(slot);
    slot.SetDefaultData("hand", "sword", engine::Type::Of<WeaponItem>());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(slot.Id(), "hand");
    EXPECT_EQ(slot.EquimentId(), "sword");
    EXPECT_EQ(slot.EquimentType(), engine::Type::Of<WeaponItem>());
}

TEST(EquipableTest, SlotsAreKeptOncePerObjectAndFoundById) {
    Equipable equipable;
    auto first = MakeSlot("hand", {});
    auto sameId = MakeSlot("hand", {});
    equipable.AddSlot(first);
    equipable.AddSlot(first);
    equipable.AddSlot(sameId);
    equipable.AddSlot(nullptr);
    // Four adds leave two slots: the repeated object and the null are dropped, while a different
    // object with the same id is kept.
    ASSERT_EQ(equipable.Slots().size(), 2u);
    EXPECT_EQ(equipable.GetEquipmentSlot("hand"), first);
    EXPECT_EQ(equipable.GetEquipmentSlot("head"), nullptr);
    // Removal goes by object, not by id, so the other slot called hand moves up and is found next.
    equipable.RemoveSlot(first);
    EXPECT_EQ(equipable.GetEquipmentSlot("hand"), sameId);
    equipable.RemoveSlot(first); // absent: nothing
    EXPECT_EQ(equipable.Slots().size(), 1u);
}

TEST(EquipableTest, SlotsByKindMatchTheExactKind) {
    Equipable equipable;
    auto weapon = MakeSlot("hand", engine::Type::Of<WeaponItem>());
    auto armor = MakeSlot("body", engine::Type::Of<ArmorItem>());
    auto none = MakeSlot("bag", {});
    equipable.AddSlot(weapon);
    equipable.AddSlot(armor);
    equipable.AddSlot(none);
    EXPECT_EQ(equipable.GetEquipmentSlotsWithType<ArmorItem>(), EquipmentSlotList{armor});
    EXPECT_TRUE(equipable.GetEquipmentSlotsWithType<EquipmentItem>().empty());
    EXPECT_TRUE(equipable.GetEquipmentSlotsWithType<MaterialItem>().empty());
}
