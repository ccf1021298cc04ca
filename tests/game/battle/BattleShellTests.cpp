/*
 * Checks the plain links between the view manager, the battle and result screens, and the
 * developer's error report, without playing a fight. The fixture builds a view manager and sends
 * the desktop folder to a temporary directory; each test then adds just the views or components it
 * needs. One test drives the screens through the manager by view name, one compares a written
 * report byte for byte with a rebuilt one, and one pins the record format on two short strings.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/os/File.h"
#include "engine/os/Paths.h"
#include "engine/ui/InputField.h"
#include "game/battle/BattleDevHelper.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleViewController.h"
#include "game/battle/ResultViewController.h"
#include "game/net/WireCodec.h"
#include "game/ui/NewToggle.h"
#include "game/ui/UiFactory.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"
#include "support/TestApp.h"

namespace battle_tests {
namespace {

using engine::GameObject;
using game::ui::UiFactory;
using game::ui::ViewManager;

class BattleShellTest : public ::testing::Test {
protected:
    // mkdtemp fills in the trailing X characters in place, so the pattern must be a writable array
    // and not a string literal. The desktop folder is redirected here, before a test can submit a
    // report, so that the report lands in the temporary directory.
    void SetUp() override {
        char pattern[] = "/tmp/menagerie-battle-XXXXXX";
        folder = ::mkdtemp(pattern);
        engine::os::Paths::SetDesktopDir(folder + "/Desktop");
        viewManager = game::ui::ViewManagerPrefab::Build();
    }
    // The desktop folder and the developer flag are static settings that outlive the fixture, so
    // both are put back for the next test in the process.
    void TearDown() override {
        engine::os::Paths::SetDesktopDir("");
        game::battle::BattleDevHelper::SetDeveloperBuild(false);
        std::filesystem::remove_all(folder);
    }
    // The object is switched off before the component is added, so a view starts hidden and a test
    // can tell that the manager showed it. The name is set before the view is registered.
    template <class T> T* AddView(const std::string& name) {
        GameObject* o = UiFactory::CreateStretched(name, viewManager->GetTransform());
        o->SetActive(false);
        auto* view = o->AddComponent<T>();
        view->SetViewName(name);
        viewManager->AddView(view);
        return view;
    }
    // The decoder gets a reply with null for both sides and just the two health numbers. Fight(5,
    // 3) yields health_before 5 and health_after 3.
    static std::shared_ptr<game::net::FightModel> Fight(int before, int after) {
        return game::net::WireCodec::Decode<game::net::FightModel>(
            R"({"player": null, "opponent": null, "battle": {"health_before": )" + std::to_string(before) +
            R"(, "health_after": )" + std::to_string(after) + "}}");
    }

    // Constructed before SetUp runs, so the app exists when the view manager is built.
    testing_support::TestApp app;
    std::string folder;
    ViewManager* viewManager = nullptr;
};

TEST_F(BattleShellTest, TheShellReachesTheBattleAndResultScreensByName) {
    auto* battle = AddView<game::battle::BattleViewController>("battle_view");
    engine::ui::Image* image =
        UiFactory::CreateImage("NextStep", battle->GetTransform(), {0, 0}, {80, 80}, {});
    auto* toggle = image->GetGameObject()->AddComponent<game::ui::NewToggle>();
    battle->SetNextStepToggle(toggle);
    auto* result = AddView<game::battle::ResultViewController>("result_view");

    // The flag and the toggle run opposite ways: true leaves the toggle inactive, false makes it
    // active.
    viewManager->SetNextStepSprite(true);
    EXPECT_FALSE(toggle->IsActive());
    viewManager->SetNextStepSprite(false);
    EXPECT_TRUE(toggle->IsActive());
    // Nothing is asserted after this call; it has to get through on a battle view that was given
    // no part but its toggle.
    viewManager->ReloadBattleView(false);

    auto fight = Fight(5, 5);
    ASSERT_NE(fight, nullptr);
    viewManager->ShowBattleResult(fight);
    // Comparing shared pointers compares identity: the result view must hold the very fight passed
    // in, not a copy.
    EXPECT_EQ(result->FightData(), fight);
    EXPECT_TRUE(result->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(viewManager->IsPendingShowView());
}

TEST_F(BattleShellTest, TheErrorReportHoldsTheNoteAndTheLastFightAsOneSerializedString) {
    auto* battle = GameObject::Create("Battle")->AddComponent<game::battle::BattleManager>();
    battle->InitBattleData(Fight(5, 3));
    engine::ui::Image* field =
        UiFactory::CreateImage("Note", viewManager->GetTransform(), {0, 0}, {300, 60}, {});
    auto* note = field->GetGameObject()->AddComponent<engine::ui::InputField>();
    note->SetText("pets swapped");
    engine::ui::Text* status = UiFactory::CreateLabel("Status", viewManager->GetTransform(), "", 30, {});
    auto* helper = GameObject::Create("DevHelper")->AddComponent<game::battle::BattleDevHelper>();
    helper->SetParts(note, status);
    // The path lies under the redirected desktop folder; a change of the report's file name has to
    // be made here too.
    const std::string path = folder + "/Desktop/tamblet_error.txt";

    game::battle::BattleDevHelper::SetDeveloperBuild(false);
    helper->OnSubmitLog(); // not a developer build: nothing is written
    EXPECT_FALSE(engine::os::File::Exists(path));

    game::battle::BattleDevHelper::SetDeveloperBuild(true);
    helper->OnSubmitLog();
    auto bytes = engine::os::File::ReadBytes(path);
    ASSERT_TRUE(bytes.ok);
    std::string report = game::battle::BattleDevHelper::BuildReport(
        "pets swapped", game::net::WireCodec::Encode(*battle->LastFightData()));
    EXPECT_EQ(bytes.value, game::battle::BattleDevHelper::EncodeStringRecord(report));
    // rfind with position 0 can match just at the start, so this is a prefix test. The space after
    // "error" is part of the expected text.
    EXPECT_EQ(report.rfind("Battle round error \nMessage: pets swapped\nFightRoundData: {", 0), 0u);
    EXPECT_TRUE(status->GetGameObject()->ActiveSelf());
    // The status label hides itself again; 3.1 seconds is enough time for it to do so.
    app.RunFor(3.1);
    EXPECT_FALSE(status->GetGameObject()->ActiveSelf());
}

TEST(BattleDevHelperTest, TheStringRecordHasTheHeaderTheLengthPrefixAndTheEnd) {
    std::vector<uint8_t> small = game::battle::BattleDevHelper::EncodeStringRecord("ab");
    const std::vector<uint8_t> expected = {0x00, 1, 0, 0, 0,    0xFF, 0xFF, 0xFF, 0xFF, 1, 0,   0,   0,
                                           0,    0, 0, 0, 0x06, 1,    0,    0,    0,    2, 'a', 'b', 0x0B};
    EXPECT_EQ(small, expected);
    // 300 bytes take two length bytes: 0xAC 0x02.
    std::vector<uint8_t> long_ = game::battle::BattleDevHelper::EncodeStringRecord(std::string(300, 'x'));
    // The length is stored seven bits at a time, low bits first, with the top bit set when more
    // follow. For 300 the low seven bits are 0x2C, which become 0xAC, and 300 >> 7 leaves 0x02. A
    // length of 2, as in the record above, fits in one byte.
    EXPECT_EQ(long_[22], 0xAC);
    EXPECT_EQ(long_[23], 0x02);
    EXPECT_EQ(long_.size(), 22u + 2 + 300 + 1);
}

} // namespace
} // namespace battle_tests
