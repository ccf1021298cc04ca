/*
 * Checks where the screens get their texts, their language and their background scale. The fixture
 * tests look keys up in a small English table of their own, while the table test goes without the
 * fixture and reads the real files of the content folder. Language and screen size are global
 * state: the fixture's tear-down resets the first, and the test that changes the second resets it
 * itself.
 */
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/os/Paths.h"
#include "engine/services/Localization.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/BackgroundAspectScaler.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IIpadDeviceHolder.h"
#include "game/ui/LanguageChooseToggle.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UiFactory.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {
namespace {

using engine::services::SystemLanguage;
using game::ui::LanguageManager;

class SharedTextTest : public ShellFixture {};

TEST_F(SharedTextTest, AKeyWithoutATextGivesTheEmptyTextNeverTheKey) {
    WriteEnglish(R"({"popup_ok": "OK", "blank": ""})");
    EXPECT_EQ(LanguageManager::GetResourceByKey("popup_ok"), "OK");
    EXPECT_EQ(LanguageManager::GetResourceByKey("blank"), "");
    // A missing key and a key with a blank text give the same result, so a caller cannot tell them
    // apart.
    EXPECT_EQ(LanguageManager::GetResourceByKey("no_such_key"), "");
}

TEST_F(SharedTextTest, TheDeviceLanguageMapsToThreeTables) {
    // Simplified Chinese shares the table of plain Chinese, whereas Traditional Chinese falls back
    // to English like a language that has no table.
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Chinese, "Chinese"},
        {SystemLanguage::ChineseSimplified, "Chinese"},
        {SystemLanguage::ChineseTraditional, "English"},
        {SystemLanguage::Vietnamese, "Vietnamese"},
        {SystemLanguage::French, "English"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const auto& [language, table] : cases) {
        EXPECT_EQ(LanguageManager::LanguageFor(language), table);
    }
}

TEST_F(SharedTextTest, SwitchingALanguageToggleOnMakesItsLanguageCurrent) {
    auto* o = game::ui::UiFactory::CreateStretched("Vietnamese", nullptr);
    auto* toggle = o->AddComponent<engine::ui::Toggle>();
    // The toggle starts off so that switching it on below is a real change.
    toggle->SetIsOnWithoutNotify(false);
    auto* chooser = o->AddComponent<game::ui::LanguageChooseToggle>();
    chooser->SetLanguage("Vietnamese");
    toggle->SetIsOn(true);
    EXPECT_EQ(engine::services::Localization::CurrentLanguage(), "Vietnamese");
    // The language is changed behind the toggle's back, so the last check would fail if switching
    // off also applied the toggle's own language.
    LanguageManager::SetGameLanguage("English");
    toggle->SetIsOn(false);
    EXPECT_EQ(engine::services::Localization::CurrentLanguage(), "English");
}

TEST_F(SharedTextTest, TwinConstantsMatchTheSameCharmClass) {
    EXPECT_EQ(game::ui::GameConstant::CT_ACTIVE, game::ui::GameConstant::ACTIVE);
    EXPECT_EQ(game::ui::GameConstant::CT_PASSIVE, "PASSIVE");
    EXPECT_EQ(game::ui::GameConstant::P_PET_CARD, "P_PET_CARD");
    // The value has an underscore that the constant's name lacks, so the text cannot be derived
    // from the name.
    EXPECT_EQ(game::ui::GameConstant::INPROGRESS, "IN_PROGRESS");
}

TEST(LocalizationTablesTest, EveryLanguageHasTheEnglishKeysAndEnglishHasEveryText) {
    auto read = [](const char* language) {
        std::ifstream in(engine::os::Paths::ContentDir() + "/localization/" + language + ".json");
        // With exceptions turned off, a missing or malformed file yields a discarded value, which
        // is no object, so the check below fails with the language's name instead of throwing.
        nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(table.is_object()) << language;
        return table;
    };
    nlohmann::json english = read("English");
    std::set<std::string> keys;
    for (auto& [key, text] : english.items()) {
        keys.insert(key);
        // Only the English texts must be non-empty; the other tables are compared by their keys
        // alone.
        EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << key;
    }
    for (const char* other : {"Vietnamese", "Chinese"}) {
        std::set<std::string> otherKeys;
        nlohmann::json table = read(other);
        for (auto& [key, text] : table.items()) {
            otherKeys.insert(key);
        }
        // Comparing whole sets catches a key that is missing from a translation as well as one
        // that only the translation has.
        EXPECT_EQ(otherKeys, keys) << other;
    }
    // Looking these keys up in English is enough, because the loop above holds the other tables to
    // the same set.
    for (const char* used : {"popup_ok", "popup_yes", "popup_no", "loading_network", "loading_title",
                             "loading_progress", "loading_tap_to_play", "network_offline"}) {
        EXPECT_TRUE(keys.count(used)) << used;
    }
}

// Counts how often the scaler reports a tablet.
class TabletFlag : public game::ui::IIpadDeviceHolder {
public:
    void SetIpadDevice() override { ++set; }
    int set = 0;
};

TEST_F(SharedTextTest, TheBackgroundFitsTheScreenShapeAndFlagsTablets) {
    game::ui::BackgroundAspectScaler scaler;
    struct Case {
        float ratio, x, y;
    };
    // Below a ratio of 2.333 only y grows, by 2.333 / ratio: 4:3 gives about 1.75. Above it only x
    // grows, by ratio / 2.333: a screen 1.2 times as wide gives 1.35 * 1.2 = 1.62. At exactly
    // 2.333 the scale is 1.35 by 1.
    for (const Case& c : {Case{4.0f / 3.0f, 1.35f, 2.333f / (4.0f / 3.0f)}, Case{2.333f, 1.35f, 1.0f},
                          Case{2.333f * 1.2f, 1.35f * 1.2f, 1.0f}}) {
        engine::Vector3 scale = scaler.ScaleFor(c.ratio);
        EXPECT_NEAR(scale.x, c.x, 1e-4) << c.ratio;
        EXPECT_NEAR(scale.y, c.y, 1e-4) << c.ratio;
        EXPECT_FLOAT_EQ(scale.z, 1);
    }

    auto holder = std::make_shared<TabletFlag>();
    // The holder must be registered before the scaler is added, since scale and flag are checked
    // right after AddComponent with no frame in between.
    framework::core::ServiceLocator::Add<game::ui::IIpadDeviceHolder>(holder, true, "default");
    engine::ui::Screen::SetSize(1024, 768);
    auto* canvas = game::ui::UiFactory::CreateCanvas("Canvas", 0);
    auto* background = game::ui::UiFactory::CreateStretched("Background", canvas->GetTransform());
    background->AddComponent<game::ui::BackgroundAspectScaler>();
    EXPECT_NEAR(background->GetTransform()->LocalScale().y, 1.75f, 0.01f);
    EXPECT_EQ(holder->set, 1);

    engine::ui::Screen::SetSize(2333, 1000);
    auto* wide = game::ui::UiFactory::CreateStretched("Wide", canvas->GetTransform());
    wide->AddComponent<game::ui::BackgroundAspectScaler>();
    EXPECT_NEAR(wide->GetTransform()->LocalScale().x, 1.35f, 0.01f);
    // The count stays at one: the wide screen is not reported as a tablet.
    EXPECT_EQ(holder->set, 1);
    // The fixture does not restore the screen size, so it would otherwise leak into later tests.
    engine::ui::Screen::ResetState();
}

} // namespace
} // namespace shell_tests
