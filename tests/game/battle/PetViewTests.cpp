#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/PetLevelUI.h"
#include "game/battle/PetViewPrefab.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IPetDetailUI.h"
#include "game/ui/IScreenDataHolder.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {
namespace {

using engine::Vector3;
using game::shop::GameplayModel::PetModel;

// Pictures answered when the test says so, to reach a figure after it is gone.
class HeldPictures : public game::ui::IScreenDataHolder {
public:
    // Keeps the callback and ignores the address, so the length of held is the number of pictures
    // still on their way.
    void DownloadImage(TextureCallback callback, std::string, std::string) override {
        held.push_back(std::move(callback));
    }
    std::shared_ptr<engine::world::Sprite> GetTierCharmSprite(const std::string&, bool) override {
        return nullptr;
    }
    bool IsGuest() const override { return false; }
    void SetIsGuest(bool) override {}
    bool IsLogin() const override { return true; }
    void SetIsLogin(bool) override {}
    const game::net::ModelList<game::net::Models::PetGenesisModel>& ListPetGenesisModels() const override {
        return pets;
    }
    const game::net::ModelList<game::net::CharmModel>& ListCharmGenesisModels() const override {
        return charms;
    }
    engine::Task<bool> InitPetGenesisData() override { co_return true; }
    engine::Task<void> InitCharmGenesisData() override { co_return; }
    game::net::ModelList<game::net::Models::PetGenesisModel> pets;
    game::net::ModelList<game::net::CharmModel> charms;
    void AnswerAll() {
        // A 2 by 2 picture with four bytes per pixel needs 16 bytes; all at 255 it is opaque
        // white.
        auto texture = engine::world::Texture::FromRgba(2, 2, std::vector<uint8_t>(16, 255));
        // The list is moved out before the loop, because a callback may ask for another picture.
        // That would add to held and could invalidate a loop running over it; this way it waits
        // for the next answer.
        auto callbacks = std::move(held);
        // A moved-from vector has no promised content, so it is emptied explicitly.
        held.clear();
        for (auto& callback : callbacks) {
            callback(texture);
        }
    }
    std::vector<TextureCallback> held;
};

// The tooltip panel, to see where the figure opens it.
class TooltipPanel : public engine::Component, public game::ui::IPetDetailUI {
public:
    // Copies the panel's position at the moment of showing, so later moves do not change what the
    // test compares.
    void Show(std::shared_ptr<PetModel> model, bool) override {
        shown = model;
        at = GetTransform()->Position();
    }
    void Hide() override { shown = nullptr; }
    std::shared_ptr<PetModel> shown;
    Vector3 at;
};

// Health is always 5 and attack 2; tests that set the same value again rely on this.
std::shared_ptr<game::net::Models::PetModel> Record(int level, int current, int max, bool isMax = false) {
    auto r = std::make_shared<game::net::Models::PetModel>();
    r->Id = "pet";
    r->Name = "Pet";
    r->Level = level;
    r->IsMaxLevel = isMax;
    r->Experience = std::make_shared<game::net::Models::ValueModel>();
    r->Experience->Current = current;
    r->Experience->Max = max;
    r->ImageUrl = "/images/pet.png";
    r->Health = 5;
    r->AttackPower = 2;
    return r;
}

class PetViewTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        pictures = std::make_shared<HeldPictures>();
        // Has to come after the base set-up and before the first Make, since a figure asks for its
        // picture when it is initialised.
        framework::core::ServiceLocator::Add<game::ui::IScreenDataHolder>(
            std::static_pointer_cast<game::ui::IScreenDataHolder>(pictures), true, "default");
        engine::services::Localization::SetFolder(_folder.Path());
        // The labels are written to the fixture's own folder before the language is chosen, so the
        // expected texts "Lv" and "MAX" do not depend on the shipped translations.
        std::ofstream(_folder / "English.json")
            << R"({"pet_pet_level_label": "Lv", "pet_pet_max_level_label": "MAX"})";
        engine::services::Localization::SetLanguage("English");
    }
    game::battle::PetView* Make(std::shared_ptr<game::net::Models::PetModel> record, bool right = false) {
        // The figure is activated before InitView, and each test gets it with its data already
        // drawn.
        game::battle::PetView* view = game::battle::PetViewPrefab::Build(nullptr);
        view->GetGameObject()->SetActive(true);
        view->InitView(std::make_shared<PetModel>(std::move(record), false), right);
        return view;
    }
    std::shared_ptr<HeldPictures> pictures;
};

TEST_F(PetViewTest, TheLevelShowsOneStepPerPointOfExperience) {
    // Experience 1 of 3 gives one step; the missing points get no object of their own.
    auto* view = Make(Record(2, 1, 3));
    auto* level = view->LevelUI();
    float off = level->OffsetPercent();
    EXPECT_EQ(level->LevelText()->GetText(), "Lv 2");
    ASSERT_EQ(level->Steps().size(), 1u);
    auto* step = level->Steps()[0].Get();
    EXPECT_FLOAT_EQ(step->GetTransform()->LocalPosition().x, 0);
    // One unit of the bar is 1/3. A step is widened by half the overlap, and steps are set (1 +
    // off) units apart, so the second one below stands at (1 + off) / 3.
    EXPECT_NEAR(step->GetTransform()->LocalScale().x, (1 + off / 2) / 3, 1e-5);
    EXPECT_EQ(step->Order(), 3);

    level->SetData(Record(2, 2, 3));
    ASSERT_EQ(level->Steps().size(), 2u);
    EXPECT_NEAR(level->Steps()[1]->GetTransform()->LocalPosition().x, (1 + off) / 3, 1e-5);
    // The order falls from 3 to 2, so each earlier step is drawn over the one after it.
    EXPECT_EQ(level->Steps()[1]->Order(), 2);

    // Dividing by a maximum of 0 would give no usable width, so the unit becomes 1 and the second
    // step stands at 1 + off.
    level->SetData(Record(1, 2, 0)); // no maximum: a unit of one
    ASSERT_EQ(level->Steps().size(), 2u);
    EXPECT_NEAR(level->Steps()[1]->GetTransform()->LocalPosition().x, 1 + off, 1e-5);

    // At max level there is nothing to fill: the box is hidden and the earlier steps are gone.
    level->SetData(Record(3, 0, 0, true));
    EXPECT_EQ(level->LevelText()->GetText(), "MAX");
    EXPECT_FALSE(level->BoxBackground()->ActiveSelf());
    EXPECT_TRUE(level->Steps().empty());

    // Same level and experience as last time: nothing is redrawn, not even the label.
    level->LevelText()->SetText("untouched");
    // Only level 3 and experience 0 are compared with the last data. The new maximum of 7 and the
    // cleared max flag do not count as a change.
    level->SetData(Record(3, 0, 7));
    EXPECT_EQ(level->LevelText()->GetText(), "untouched");

    // A bad reply cannot make a figure build millions of steps.
    level->SetData(Record(1, 2000000000, 3));
    // Two billion points are cut to MaxExpSteps objects.
    EXPECT_EQ(level->Steps().size(), static_cast<size_t>(game::battle::PetLevelUI::MaxExpSteps));
    level->PoolItem();
    // Returning the steps twice would put the same objects in the pool twice, and two figures
    // could then be handed one step.
    level->PoolItem(); // given back once only
    EXPECT_EQ(pools->PooledObjectCount(game::ui::GameConstant::P_EXP_FILL_STEP),
              static_cast<size_t>(game::battle::PetLevelUI::MaxExpSteps + 1));
}

TEST_F(PetViewTest, ANewValueShakesItsTextAndTheSameValueOnlyRedraws) {
    auto* view = Make(Record(1, 0, 2));
    app->Step(1);
    int redraws = 0;
    view->PetModel()->OnDataChange.Subscribe([&] { ++redraws; });
    // 5 is the health Record gave, so the model announces a redraw but the text does not shake.
    view->SetHealth(5);
    EXPECT_FALSE(engine::tween::TweenManager::IsTweening(view->HealthText()->GetTransform()));
    EXPECT_EQ(redraws, 1);
    view->SetHealth(9);
    EXPECT_TRUE(engine::tween::TweenManager::IsTweening(view->HealthText()->GetTransform()));
    // The new number is there at once; the shake does not delay it.
    EXPECT_EQ(view->HealthText()->GetText(), "9");
    app->RunFor(1);
    // The shake has to leave the text at its full scale.
    EXPECT_EQ(view->HealthText()->GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(PetViewTest, TheTooltipOpensTowardTheMiddleAndOnlyInABattle) {
    auto* panel = engine::GameObject::Create("Tooltip")->AddComponent<TooltipPanel>();
    views->SetPetDetailPanel(panel);
    auto* view = Make(Record(1, 0, 2));
    // The sign of the tuned offset does not matter; only its size is used below.
    float offset = view->GetTuning().offsetShowInfoUI.x;
    view->OnWorldPointerDown(); // the shop phase: no tooltip
    EXPECT_EQ(panel->shown, nullptr);

    Start(FightOf(json::array({Pet("a", 0, 1, 1)}), json::array()));
    // From x = 3 the panel opens to the left, from -3 to the right. At exactly 0 the figure counts
    // as left of the middle, so the panel opens to the right.
    for (float x : {3.0f, -3.0f, 0.0f}) {
        view->GetTransform()->SetPosition({x, 1, 0});
        view->OnWorldPointerDown();
        ASSERT_EQ(panel->shown, view->PetModel());
        EXPECT_FLOAT_EQ(panel->at.x, x > 0 ? x - std::fabs(offset) : x + std::fabs(offset)) << x;
        // Letting go has to hide the panel before the next position is tried.
        view->OnWorldPointerUp();
        EXPECT_EQ(panel->shown, nullptr);
    }
    views->SetPendingShowViewStatus(true); // a popup holds the busy flag
    view->OnWorldPointerDown();
    EXPECT_EQ(panel->shown, nullptr);
}

TEST_F(PetViewTest, ThePoisonPanelSitsOnTheSideOfItsTeam) {
    // The figure is built with right left at false both times, so the side can only come from the
    // member's team.
    auto* view = Make(Record(1, 0, 2));
    auto member = std::make_shared<game::net::Models::TurnMember>();
    member->DisplayDamage = 3;
    member->DisplayTurn = 2;
    // Team 1 uses the left offset and team 0 the right one. Showing the status a second time has
    // to move the panel, not keep its first place.
    for (int team : {1, 0}) {
        member->TeamIndex = team;
        view->ShowStatusInfo("poisoned", member);
        float x = view->PoisonInfo()->GetTransform()->LocalPosition().x;
        EXPECT_FLOAT_EQ(x, team == 1 ? view->GetTuning().leftTeamOffsetXPoisonInfo
                                     : view->GetTuning().rightTeamOffsetXPoisonInfo);
    }
    view->HideStatusInfo("unknown"); // clears the lasting effects, leaves the panel
    EXPECT_FALSE(view->IsStatusShown("poisoned"));
    EXPECT_TRUE(view->PoisonInfo()->ActiveSelf());
    view->HideStatusInfo("poisoned");
    EXPECT_FALSE(view->PoisonInfo()->ActiveSelf());
}

TEST_F(PetViewTest, CallbacksThatOutliveTheirFigureTouchNothing) {
    auto* view = Make(Record(1, 0, 2));
    // Holding the model here keeps it alive after the figure is gone, so its subscribers can still
    // be counted and its values changed.
    auto model = view->PetModel();
    view->ShowEquipCharm(std::make_shared<game::net::CharmModel>());
    EXPECT_EQ(pictures->held.size(), 2u); // the picture and the badge are on their way
    EXPECT_EQ(model->OnDataChange.SubscriberCount(), 1u);
    view->SetHealth(1); // a shake of its text is still running
    engine::Destroy(view->GetGameObject());
    // The figure's subscription has to be gone after one step; a leftover one would call into a
    // destroyed view.
    app->Step(1);
    EXPECT_EQ(model->OnDataChange.SubscriberCount(), 0u);
    // Now everything still open reaches for the figure: two pictures, a model change and the rest
    // of the shake. Nothing is compared afterwards, because the test passes by not crashing.
    pictures->AnswerAll();
    model->SetHealth(3);
    app->RunFor(1);
}

TEST_F(PetViewTest, APictureIsAskedForOnceAtATimeAndKeptOnceItCame) {
    auto* view = Make(Record(1, 0, 2));
    // Both changes redraw the figure while its picture is still on the way, and neither may start
    // another download.
    view->SetHealth(4);
    view->SetPower(4);
    EXPECT_EQ(pictures->held.size(), 1u);
    pictures->AnswerAll();
    EXPECT_FALSE(view->MainSprite()->IsPlaceholder());
    // Once the picture is there, a redraw uses it and asks for nothing.
    view->SetHealth(3);
    EXPECT_TRUE(pictures->held.empty());
}

} // namespace
} // namespace battle_tests
