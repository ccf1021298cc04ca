/*
 * Checks the battle helpers in isolation: description formatting, the choice of a projectile's
 * pool key, scale and camera shakes, the camera size, the flight of a dead pet and the pooled
 * effects. The first two suites run tables of cases through static functions and need no scene.
 * The rest build on BoardFixture and use its app, board, pools and battle; they start an effect,
 * advance the app by steps or seconds, and then look at the result. The order of those three
 * matters, because many checks look at an effect while it is still running.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/world/Camera.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/BuffStatAction.h"
#include "game/battle/CameraForIpadDevice.h"
#include "game/battle/CameraShake.h"
#include "game/battle/CheckDeadAnim.h"
#include "game/battle/GhostObj.h"
#include "game/battle/GoldObj.h"
#include "game/battle/LoseEnergyObj.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/ui/GameConstant.h"
#include "game/ui/IIpadDeviceHolder.h"
#include "tests/game/battle/BoardFixture.h"

namespace battle_tests {
namespace {

using engine::Vector3;
using game::ui::GameConstant;

// A well-formed description comes back filled in; one with a bad placeholder gives nullopt instead
// of a half-filled text.
TEST(BattleAnalyticsTest, DescriptionsFillOnlyTheParametersTheyAreGiven) {
    using game::battle::BattleAnalytics;
    struct Case {
        const char* format;
        std::vector<std::string> params;
        std::optional<std::string> result;
    };
    // Placeholders may repeat and come in any order, so {1}{0}{1} with a and b gives bab. Doubled
    // braces give one literal brace. An index past the list ({2} with two parameters), a missing
    // or stray brace, a non-number, and an index too large for an integer type all give nullopt.
    for (const Case& c : std::vector<Case>{
             {"Give {0} attack and {1} health", {"1", "2"}, "Give 1 attack and 2 health"},
             {"{1}{0}{1}", {"a", "b"}, "bab"},
             {"no placeholders", {""}, "no placeholders"},
             {"{{literal}} {0}", {"x"}, "{literal} x"},
             {"%s%n {0}", {"%d"}, "%s%n %d"}, // printf directives are plain text
             {"{2}", {"a", "b"}, std::nullopt},
             {"{0", {"a"}, std::nullopt},
             {"{x}", {"a"}, std::nullopt},
             {"stray }", {"a"}, std::nullopt},
             {"{99999999999999999999}", {"a"}, std::nullopt},
         }) {
        EXPECT_EQ(BattleAnalytics::FormatDescription(c.format, c.params), c.result) << c.format;
    }
}

// The tag is matched without regard to case or surrounding whitespace, so " Cat" and "RAT\t" find
// their own keys. The whole tag has to match: "hotdog" contains "dog" but gets the general key, as
// do blank and unknown tags.
TEST(BuffProjectileTest, TheReceiversTagPicksTheProjectile) {
    using game::battle::BuffStatAction;
    struct Case {
        const char* tag;
        const std::string& key;
    };
    for (const Case& c : std::vector<Case>{{"dog", GameConstant::P_BUFF_STAT_OBJ_DOG},
                                           {" Cat", GameConstant::P_BUFF_STAT_OBJ_CAT},
                                           {"RAT\t", GameConstant::P_BUFF_STAT_OBJ_RAT},
                                           {"Monkey", GameConstant::P_BUFF_STAT_OBJ_MONKEY},
                                           {"pig", GameConstant::P_BUFF_STAT_OBJ_PIG},
                                           {"lion", GameConstant::P_BUFF_STAT_OBJ},
                                           {"", GameConstant::P_BUFF_STAT_OBJ},
                                           {"   ", GameConstant::P_BUFF_STAT_OBJ},
                                           {"hotdog", GameConstant::P_BUFF_STAT_OBJ}}) {
        // The brackets make leading and trailing blanks visible in a failure message.
        EXPECT_EQ(BuffStatAction::PoolKeyForTag(c.tag), c.key) << "[" << c.tag << "]";
    }
}

class HelperTest : public BoardFixture {
protected:
    // Puts a fresh T on a new object of its own, so T has to be a component type.
    template <class T> T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(HelperTest, OverlappingScaleShakesLeaveThePictureAtItsRestScale) {
    auto* shake = Make<game::battle::ShakeScaleAnim>("Shaker");
    auto* picture = engine::GameObject::Create("Picture")->GetTransform();
    picture->SetLocalScale({1.5f, 1.5f, 1});
    shake->Play(picture);
    // Five steps stop partway through the shake, so the picture is measurably off its rest scale
    // when the second Play arrives.
    app->Step(5);
    EXPECT_NE(picture->LocalScale(), Vector3(1.5f, 1.5f, 1));
    shake->Play(picture); // the second remembers the first rest scale, not the shaken one
    // One second is enough for both plays to finish. Had the second play taken the shaken scale as
    // its rest, the picture would stay slightly off 1.5.
    app->RunFor(1);
    EXPECT_EQ(picture->LocalScale(), Vector3(1.5f, 1.5f, 1));
    shake->Play(picture);
    app->Step(3);
    // The scale is compared straight after Kill with no step between, so the restore has to happen
    // inside the kill itself.
    engine::tween::TweenManager::Kill(picture); // a stopped shake restores too
    EXPECT_EQ(picture->LocalScale(), Vector3(1.5f, 1.5f, 1));
}

TEST_F(HelperTest, ACameraShakeDuringAnotherIsDroppedAndTheCameraComesHome) {
    game::battle::CameraShake* shake = board.cameraShake;
    ASSERT_NE(shake, nullptr);
    shake->Shake(0.2f);
    app->Step(3);
    // Asks for a longer shake while the first, of 0.2, is still running after three steps.
    shake->Shake(0.5f);
    EXPECT_EQ(engine::tween::TweenManager::ActiveCount() > 0, true);
    EXPECT_TRUE(shake->IsShaking());
    app->RunFor(1);
    EXPECT_FALSE(shake->IsShaking());
    // The position is compared exactly, not within a tolerance, so the camera has to be put back
    // at zero and not merely end near it.
    EXPECT_EQ(shake->GetTransform()->LocalPosition(), Vector3::Zero());
}

TEST_F(HelperTest, TheTabletFlagWidensTheCameraOnlyWhenItWakes) {
    struct Tablet : game::ui::IIpadDeviceHolder {
        void SetIpadDevice() override { flag = true; }
        bool IsIpadDevice() const override { return flag; }
        bool flag = false;
    };
    // The test keeps its own pointer to the tablet it registers, so it can raise the flag later on
    // the same object the locator hands out.
    auto tablet = std::make_shared<Tablet>();
    framework::core::ServiceLocator::Add<game::ui::IIpadDeviceHolder>(tablet, true, "default");
    EXPECT_FLOAT_EQ(game::battle::BattleBoardPrefab::BuildCamera()->OrthographicSize(),
                    game::battle::BattleBoardPrefab::CameraSize);
    tablet->SetIpadDevice(); // raised later in the scene: the next camera takes it
    // The board's camera was built before the flag went up and keeps its size; a camera built
    // afterwards reads the flag and takes the other size.
    EXPECT_FLOAT_EQ(board.camera->OrthographicSize(), game::battle::BattleBoardPrefab::CameraSize);
    EXPECT_FLOAT_EQ(game::battle::BattleBoardPrefab::BuildCamera()->OrthographicSize(),
                    game::battle::CameraForIpadDevice::DefaultOrthographicSize);
}

TEST_F(HelperTest, ADeadPetFliesToItsSidesEdgeAndALivingOneWithoutHopDoesNothing) {
    // Pets a and b stand on team 0 and pet c on team 1, so both edges of the board are reached,
    // and team 0 is tried from two different places.
    Start(FightOf(json::array({Pet("a", 0, 1, 1), Pet("b", 4, 1, 1)}), json::array({Pet("c", 2, 1, 1)})));
    auto* check = battle->GetComponentInChildren<game::battle::CheckDeadAnim>();
    ASSERT_NE(check, nullptr);
    // Builds the least a turn record needs for this path: the dead flag and the team that decides
    // the direction.
    auto dead = [](int team) {
        auto m = std::make_shared<game::net::Models::TurnMember>();
        m->IsDead = true;
        m->TeamIndex = team;
        return m;
    };
    for (auto [id, team] : std::vector<std::pair<const char*, int>>{{"a", 0}, {"b", 0}, {"c", 1}}) {
        game::battle::PetView* view = Figure(id, team);
        bool landed = false;
        Vector3 at;
        // The position is taken inside the callback, at the moment the flight ends. The callback
        // writes to locals of this loop pass, which is why the wait below comes before the next
        // pass.
        check->CheckDeadAction(dead(team), view, false).OnComplete([&] {
            landed = true;
            at = view->MainAvatarTrans()->Position();
        });
        ASSERT_TRUE(app->RunUntil([&] { return landed; }, 5)) << id;
        // Team 0 leaves at x = -12 and team 1 at x = 12, both at y = 3, wherever the pet stood
        // before.
        EXPECT_NEAR(at.x, team == 0 ? -12 : 12, 1e-3) << id;
        EXPECT_NEAR(at.y, 3, 1e-3) << id;
        EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << id;
    }
    // A default record is not dead, and the last argument asks for no hop. The returned action
    // still has to complete, or a caller waiting on it would hang; two steps are enough.
    auto living = std::make_shared<game::net::Models::TurnMember>();
    bool ended = false;
    check->CheckDeadAction(living, Figure("a", 0), false).OnComplete([&] { ended = true; });
    app->Step(2);
    EXPECT_TRUE(ended);
}

TEST_F(HelperTest, PooledEffectsStartAtTheirOwnAlphaAgainAndFollowTheBattleSpeed) {
    auto* templates = board.templates->GetTransform();
    auto* goldTemplate = templates->Find("GoldObj")->GetGameObject();
    auto* ghostTemplate = templates->Find("GhostObj")->GetGameObject();
    auto* energyTemplate = templates->Find("LoseEnergyObj")->GetGameObject();

    // Before the scene's first fight the effect lasts its own time (0.8 s).
    auto playGold = [&] {
        // The effect is asked for at z = 5 and has to end at z = 0, which shows that it sets its
        // own depth.
        auto* gold = pools->GetPoolObject(GameConstant::P_GOLD_EFFECT, goldTemplate, {1, 1, 5}, {})
                         ->GetComponent<game::battle::GoldObj>();
        int amount = 0;
        gold->SetValue([&](engine::Object*, int value) { amount = value; }, 3);
        // Read before any step, so it sees the starting alpha. A reused object that kept the alpha
        // of its last fade would fail here.
        EXPECT_FLOAT_EQ(gold->Renderer()->GetColor().a, 1.0f);
        double start = engine::Time::GetTimeAsDouble();
        EXPECT_TRUE(app->RunUntil([&] { return amount == 3; }, 5));
        EXPECT_EQ(gold->GetTransform()->Position().z, 0);
        EXPECT_FALSE(gold->GetGameObject()->ActiveSelf());
        return engine::Time::GetTimeAsDouble() - start;
    };
    EXPECT_NEAR(playGold(), 0.8, 0.05);
    EXPECT_NEAR(playGold(), 0.8, 0.05); // reused, and fully visible again
    // A fight with no pets is enough to bring in the battle speed: 0.8 s becomes 0.8 * 0.6 = 0.48
    // s, and fast speed below makes it 0.8 * 0.4 = 0.32 s. The tolerance of 0.05 keeps the three
    // durations apart.
    battle->InitBattleData(FightOf(json::array(), json::array()));
    EXPECT_NEAR(playGold(), 0.8 * 0.6, 0.05);
    battle->SetFastSpeed(true);
    EXPECT_NEAR(playGold(), 0.8 * 0.4, 0.05);

    // The second pass follows one that ended at alpha 0, so it proves that SetValue brings the
    // alpha back to 0.7.
    for (int i = 0; i < 2; ++i) {
        auto* ghost = pools->GetPoolObject(GameConstant::P_GHOST_EFFECT, ghostTemplate, {0, 0, 0}, {})
                          ->GetComponent<game::battle::GhostObj>();
        bool done = false;
        // Completion counts only if the ghost names itself as the sender.
        ghost->SetValue(
            nullptr, [&](engine::Object* sender, const game::battle::EventArgs*) { done = sender == ghost; });
        EXPECT_FLOAT_EQ(ghost->Renderer()->GetColor().a, 0.7f);
        EXPECT_TRUE(app->RunUntil([&] { return done; }, 5));
        EXPECT_FLOAT_EQ(ghost->Renderer()->GetColor().a, 0.0f);
    }

    auto* energy = pools->GetPoolObject(GameConstant::P_LOSE_ENERGY, energyTemplate, {0, 0, 0}, {})
                       ->GetComponent<game::battle::LoseEnergyObj>();
    // The caller passes the bare amount and the effect adds the minus sign.
    energy->SetValue("1");
    EXPECT_EQ(energy->ValueText()->GetText(), "-1");
    // Going inactive is the sign that the effect has ended, so the pool is counted only after
    // that.
    EXPECT_TRUE(app->RunUntil([&] { return !energy->GetGameObject()->ActiveSelf(); }, 5));
    EXPECT_EQ(pools->PooledObjectCount(GameConstant::P_LOSE_ENERGY), 11u);
}

} // namespace
} // namespace battle_tests
