/*
 * Checks how a PetSlotBlockHandler swaps the real slots of a LineUpShop for fake ones. The handler
 * makes one fake per slot at that slot's position, and blocking or unblocking flips which of the
 * two is active. The fakes exist from Initialize until CleanUp, and a further Initialize builds
 * new ones.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/BoxCollider.h"
#include "game/shop/LineUpShop.h"
#include "game/shop/PetDragController.h"
#include "game/shop/PetSlotBlockHandler.h"
#include "game/shop/SlotContainer.h"
#include "support/TestApp.h"

using namespace game::shop;
using engine::GameObject;

namespace {

// Sets up a line-up of five empty slots and a handler that has already been initialized.
class PetSlotBlockHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* templates = GameObject::Create("Templates");
        templates->SetActive(false);
        GameObject* slot = GameObject::Create("SlotTemplate", templates->GetTransform());
        slot->AddComponent<engine::world::BoxCollider>();
        auto* container = slot->AddComponent<SlotContainer>();
        container->SetParts(-4, 2, nullptr, nullptr);
        lineUp = GameObject::Create("LineUp")->AddComponent<LineUpShop>();
        lineUp->SetTemplates(container, nullptr);
        // The slots must exist before the handler's Initialize below, since its fakes match them
        // in number and position.
        lineUp->InitData(game::net::MakeList<std::shared_ptr<game::net::Models::PetModel>>(), 5);

        GameObject* fakes = GameObject::Create("Fakes");
        GameObject* fake = GameObject::Create("FakeSlot", fakes->GetTransform());
        fake->SetActive(false);
        blocker = GameObject::Create("Blocker")->AddComponent<PetSlotBlockHandler>();
        blocker->SetParts(fake, lineUp);
        blocker->Initialize();
    }

    // "R" for a shown real slot, "F" for a shown fake, per slot index.
    std::string Look() const {
        std::string look;
        for (size_t i = 0; i < lineUp->SlotContainers().size(); ++i) {
            bool real = lineUp->SlotContainers()[i]->GetGameObject()->ActiveSelf();
            bool fake = blocker->FakeSlots()[i]->ActiveSelf();
            // Both or neither being active gives "?", so such a slot fails the string comparison
            // instead of passing as real or fake.
            look += real && !fake ? "R" : (!real && fake ? "F" : "?");
        }
        return look;
    }

    testing_support::TestApp app;
    LineUpShop* lineUp = nullptr;
    PetSlotBlockHandler* blocker = nullptr;
};

TEST_F(PetSlotBlockHandlerTest, BlockedSlotsShowTheirFakesUntilEverySlotIsOpenedAgain) {
    ASSERT_EQ(blocker->FakeSlots().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(blocker->FakeSlots()[i]->GetTransform()->Position(),
                  lineUp->SlotContainers()[i]->GetTransform()->Position());
    }
    // The predicate names the slots that stay open, so one that is true for all of them blocks
    // nothing.
    blocker->BlockSlots([](SlotContainer*) { return true; });
    EXPECT_EQ(Look(), "RRRRR");
    blocker->BlockSlots([](SlotContainer* slot) { return slot->Index() != 0; });
    // The first call blocks slot 0 and this one blocks 0, 1, 3 and 4, which leaves only slot 2
    // real.
    blocker->BlockSlots([](SlotContainer* slot) { return slot->Index() == 2; }); // calls add up
    EXPECT_EQ(Look(), "FFRFF");
    blocker->UnblockAllSlots();
    EXPECT_EQ(Look(), "RRRRR");
}

TEST_F(PetSlotBlockHandlerTest, CleanUpThenInitializeGivesAFreshSetOfFakes) {
    // A copy of the references, because CleanUp empties the handler's own list; a reference turns
    // false once its object is destroyed.
    std::vector<engine::Ref<GameObject>> before = blocker->FakeSlots();
    blocker->CleanUp();
    EXPECT_TRUE(blocker->FakeSlots().empty());
    app.Step(); // the old fakes go at the end of the tick
    for (const auto& fake : before) {
        EXPECT_FALSE(fake);
    }
    blocker->Initialize();
    ASSERT_EQ(blocker->FakeSlots().size(), 5u);
    for (const auto& fake : blocker->FakeSlots()) {
        EXPECT_TRUE(fake);
    }
}

} // namespace
