#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleBindings.h"
#include "game/battle/BattleManager.h"
#include "game/battle/PetSimulateClickSelect.h"
#include "game/battle/RankMatchViewController.h"
#include "game/battle/SimulateTeamViewController.h"
#include "game/net/NetworkManager.h"
#include "game/net/PlayerManager.h"
#include "game/ui/AudioManager.h"
#include "game/ui/PetIndexItem.h"
#include "game/ui/SettingViewController.h"
#include "game/ui/SettingsViewPrefab.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/InputDriver.h"
#include "support/TestApp.h"

namespace {

using game::battle::SimulateTeam;
using game::battle::SimulateTeamSlot;
using game::battle::SimulateTeamViewController;

std::shared_ptr<game::net::Models::PetGenesisModel> PetNamed(const std::string& name) {
    auto pet = std::make_shared<game::net::Models::PetGenesisModel>();
    pet->Name = name;
    return pet;
}

// A menu scene: a view manager with the simulation screen (two teams of three slots, each with its toggle)
// and the settings screen, and no battle controller.
class SimulateTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ui::Screen::SetSize(1920, 1080);
        game::battle::BattleBindings::Install();
        views = game::ui::ViewManagerPrefab::Build();
        engine::GameObject* root =
            game::ui::UiFactory::CreateStretched("SimulateTeam", views->GetTransform());
        SimulateTeam* teams[2];
        for (int t = 0; t < 2; ++t) {
            teams[t] = game::ui::UiFactory::CreateStretched("Team", root->GetTransform())
                           ->AddComponent<SimulateTeam>();
            for (int s = 0; s < 3; ++s) {
                engine::GameObject* slotObject = game::ui::UiFactory::CreateRect(
                    "Slot", teams[t]->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {-300.0f + 150 * s, 200.0f - 300 * t}, {120, 120});
                slotObject->AddComponent<engine::ui::Image>();
                auto* toggle = slotObject->AddComponent<engine::ui::Toggle>();
                toggle->SetIsOnWithoutNotify(false);
                auto* slot = slotObject->AddComponent<SimulateTeamSlot>();
                toggle->OnValueChanged().Subscribe(slot, &SimulateTeamSlot::OnValueChanged);
                teams[t]->AddSlot(slot);
                toggles.push_back(toggle);
                slots.push_back(slot);
            }
        }
        engine::GameObject* sort = engine::GameObject::Create("SortPanel", root->GetTransform());
        main = engine::GameObject::Create("MainView", root->GetTransform());
        fight = engine::GameObject::Create("BattleView", root->GetTransform());
        view = root->AddComponent<SimulateTeamViewController>();
        view->SetViewName("simulate_team");
        view->SetParts(sort, teams[0], teams[1], main, fight);
        views->AddView(view);
        root->SetActive(false);
        settings = game::ui::SettingsViewPrefab::Build(views->GetTransform());
        views->AddView(settings);
        app.Step(2);
    }
    // A pet entry of the picking list showing `pet`, with its pick component; started by the next frame.
    game::battle::PetSimulateClickSelect* AddPetEntry(const std::string& pet) {
        engine::GameObject* entry = game::ui::UiFactory::CreateRect(
            "PetEntry", view->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {120, 120});
        entry->AddComponent<engine::ui::Image>();
        auto* item = entry->AddComponent<game::ui::PetIndexItem>();
        item->SetItemData(PetNamed(pet));
        auto* pick = entry->AddComponent<game::battle::PetSimulateClickSelect>();
        pick->SetPetIndexItem(item);
        app.Step(2);
        return pick;
    }

    void TearDown() override {
        game::battle::BattleBindings::Uninstall();
        framework::core::ServiceLocator::Clear();
    }

    testing_support::TestApp app;
    testing_support::InputDriver input{app};
    game::ui::ViewManager* views = nullptr;
    SimulateTeamViewController* view = nullptr;
    game::ui::SettingViewController* settings = nullptr;
    engine::GameObject* main = nullptr;
    engine::GameObject* fight = nullptr;
    std::vector<engine::ui::Toggle*> toggles;
    std::vector<SimulateTeamSlot*> slots;
};

TEST_F(SimulateTeamTest, PetsGoToTheFirstSelectedSlotOfTheFirstTeam) {
    view->Show();
    EXPECT_FALSE(view->SortPanel()->ActiveSelf());
    view->OnSortButtonClick();
    EXPECT_TRUE(view->IsShowSortPanel());
    view->SelectPet(PetNamed("Nobody")); // nothing selected: nothing happens
    for (auto* slot : slots) {
        EXPECT_EQ(slot->GetPet(), nullptr);
    }
    // A slot selected in each team: the first team's takes the pet, and loses it again.
    input.Tap(toggles[2]->GetGameObject());
    input.Tap(toggles[4]->GetGameObject());
    view->SelectPet(PetNamed("Scootie"));
    ASSERT_NE(slots[2]->GetPet(), nullptr);
    EXPECT_EQ(slots[2]->GetPet()->Name, "Scootie");
    EXPECT_EQ(slots[4]->GetPet(), nullptr);
    slots[0]->SetPet(PetNamed("Lab Rat"));
    auto* firstTeam = slots[0]->GetTransform()->Parent()->GetGameObject()->GetComponent<SimulateTeam>();
    EXPECT_EQ(firstTeam->GetAllTeam(), (std::vector<std::string>{"Lab Rat", "Scootie"}));
    view->OnRemovePet();
    EXPECT_EQ(slots[2]->GetPet(), nullptr);
    EXPECT_EQ(slots[4]->GetPet(), nullptr);
    // Back to the picking view in a scene without a battle controller: none is made.
    fight->SetActive(true);
    view->OnShowPickView();
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(fight->ActiveSelf());
    EXPECT_TRUE(engine::FindObjectsOfType<game::battle::BattleManager>().empty());
    // Nor does closing the settings ask for one.
    views->ShowSettingView();
    settings->OnClose();
    EXPECT_TRUE(engine::FindObjectsOfType<game::battle::BattleManager>(true).empty());
}

TEST_F(SimulateTeamTest, TappingAPetEntryPutsItsPetIntoTheSelectedSlot) {
    view->Show();
    game::battle::PetSimulateClickSelect* pick = AddPetEntry("Scootie");
    EXPECT_EQ(pick->SimulateTeamView(), view);
    input.Tap(toggles[4]->GetGameObject());
    input.Tap(pick->GetGameObject());
    ASSERT_NE(slots[4]->GetPet(), nullptr);
    EXPECT_EQ(slots[4]->GetPet()->Name, "Scootie");
    for (int s : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(slots[s]->GetPet(), nullptr) << s;
    }
}

TEST_F(SimulateTeamTest, WithoutTheSimulationScreenATapOnAPetEntryDoesNothing) {
    // The name belongs to another kind of screen: it is not taken for the simulation screen.
    view->SetViewName("simulate_team_old");
    settings->SetViewName("simulate_team");
    view->Show();
    game::battle::PetSimulateClickSelect* pick = AddPetEntry("Scootie");
    EXPECT_EQ(pick->SimulateTeamView(), nullptr);
    input.Tap(toggles[0]->GetGameObject());
    input.Tap(pick->GetGameObject());
    for (auto* slot : slots) {
        EXPECT_EQ(slot->GetPet(), nullptr);
    }
}

TEST(RankMatchViewControllerTest, AccessorsGiveTheSessionServicesOrNone) {
    testing_support::TestApp app;
    auto* rank =
        engine::GameObject::Create("RankMatch")->AddComponent<game::battle::RankMatchViewController>();
    EXPECT_EQ(rank->GetAudioManager(), nullptr);
    EXPECT_EQ(rank->GetGameDataHolder(), nullptr);
    EXPECT_EQ(rank->GetNetworkManager(), nullptr);
    EXPECT_EQ(rank->GetPlayerModel(), nullptr);
    auto players = std::make_shared<game::net::PlayerManager>();
    auto profile = std::make_shared<game::net::PlayerModel>();
    players->SetPlayerModel(profile);
    framework::core::ServiceLocator::Add<game::net::PlayerManager>(players, true, "default");
    auto* audio = engine::GameObject::Create("Audio")->AddComponent<game::ui::AudioManager>();
    framework::core::ServiceLocator::Add<game::ui::AudioManager>(audio, true, "default");
    EXPECT_EQ(rank->GetPlayerModel(), profile);
    EXPECT_EQ(rank->GetAudioManager(), audio);
    framework::core::ServiceLocator::Clear();
}

} // namespace
