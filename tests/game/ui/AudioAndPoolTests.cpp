/*
 * Checks the two managers that the screens share, AudioManager and PoolingManager, both found
 * through the ServiceLocator under "default". The audio tests follow saved preferences into the
 * mute state of each channel and compare the channels' restart rules by playback time. The pool
 * tests follow objects and components out of a keyed queue and back by counting what is pooled and
 * what exists. Destroying the pool manager empties the locator, so it has to outlive whatever
 * still looks up services there.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/os/Preferences.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/AudioManager.h"
#include "game/ui/GameConstant.h"
#include "game/ui/PoolingManager.h"
#include "tests/game/ui/ShellFixture.h"

namespace shell_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::os::Preferences;
using framework::core::ServiceLocator;
using game::ui::AudioManager;
using game::ui::GameConstant;
using game::ui::PoolingManager;

class AudioManagerTest : public ShellFixture {
protected:
    // Builds a manager with three child sources, for effects, interface and music, and four named
    // clips. Preferences a test wants honoured must be written before this is called and the app
    // is stepped.
    AudioManager* Build() {
        GameObject* o = GameObject::Create("AudioManager");
        auto source = [&](const char* name) {
            auto* s = GameObject::Create(name, o->GetTransform())->AddComponent<AudioSource>();
            // Keeps a source silent until the manager plays something on it.
            s->SetPlayOnAwake(false);
            return s;
        };
        AudioSource* main = source("Main");
        AudioSource* ui = source("UI");
        AudioSource* bg = source("Music");
        auto* audio = o->AddComponent<AudioManager>();
        audio->SetSources(main, ui, bg);
        std::vector<std::shared_ptr<AudioClip>> clips;
        for (const char* name : {"bgm_main", "bgm_combat", "card_hover", "button"}) {
            // A length of 10 outlasts the one-second runs below, so a clip does not end by itself
            // in the middle of a check.
            clips.push_back(std::make_shared<AudioClip>(name, 10.0));
            clips.back()->SetName(name);
        }
        audio->SetAudioClips(clips);
        return audio;
    }
};

TEST_F(AudioManagerTest, AFreshStoreGetsEverySettingOnAndBothChannelsPlay) {
    AudioManager* audio = Build();
    app->Step();
    EXPECT_EQ(ServiceLocator::Get<AudioManager>("default"), audio);
    // The fallback of -1 tells a setting that was never written from one saved as 0 or 1.
    for (const std::string* key : {&GameConstant::SETTING_TYPE_MUSIC, &GameConstant::SETTING_TYPE_SOUND,
                                   &GameConstant::SETTING_TYPE_VIBRATE, &GameConstant::SETTING_TYPE_HINT}) {
        EXPECT_EQ(Preferences::GetInt(*key, -1), 1) << *key;
    }
    EXPECT_FALSE(audio->BackgroundAudio()->Mute());
    EXPECT_FALSE(audio->MainAudio()->Mute());
    EXPECT_TRUE(audio->GetGameObject()->SurvivesSceneLoads());
}

TEST_F(AudioManagerTest, SavedSettingsMuteTheirChannelsAndAreNotOverwritten) {
    // Music is saved as off and sound as on, so a manager that wrote its defaults over them, or
    // mixed up the two keys, would fail.
    Preferences::SetInt(GameConstant::SETTING_TYPE_MUSIC, 0);
    Preferences::SetInt(GameConstant::SETTING_TYPE_SOUND, 1);
    AudioManager* audio = Build();
    app->Step();
    EXPECT_EQ(Preferences::GetInt(GameConstant::SETTING_TYPE_MUSIC, -1), 0);
    EXPECT_TRUE(audio->BackgroundAudio()->Mute());
    EXPECT_FALSE(audio->MainAudio()->Mute());
    EXPECT_FALSE(audio->UIAudio()->Mute());
    // One sound setting covers both the effects and the interface channel; music has its own.
    audio->SetSoundOnOff(false);
    EXPECT_TRUE(audio->MainAudio()->Mute());
    EXPECT_TRUE(audio->UIAudio()->Mute());
}

// Effects keep playing when asked for the same clip unless forced, music does the same but loops
// and restarts on a new clip, and interface sounds start over on each call. After a one-second
// run, a time above 0.5 means the clip carried on and 0 means it restarted.
TEST_F(AudioManagerTest, EachChannelHasItsOwnRestartRule) {
    AudioManager* audio = Build();
    app->Step();

    audio->PlayAudio("card_hover");
    app->RunFor(1);
    audio->PlayAudio("card_hover");
    EXPECT_GT(audio->MainAudio()->Time(), 0.5f); // the same clip keeps playing
    // The third argument forces the restart, even though the same clip is still playing.
    audio->PlayAudio("card_hover", false, true);
    EXPECT_FLOAT_EQ(audio->MainAudio()->Time(), 0); // forced: from the start
    EXPECT_TRUE(audio->IsAudioMainPlaying());

    audio->SetBackgroundAudio("bgm_main");
    app->RunFor(1);
    audio->SetBackgroundAudio("bgm_main");
    EXPECT_GT(audio->BackgroundAudio()->Time(), 0.5f);
    EXPECT_TRUE(audio->BackgroundAudio()->Loop());
    audio->SetBackgroundAudio("bgm_combat");
    EXPECT_EQ(audio->BackgroundAudio()->Clip()->Name(), "bgm_combat");
    EXPECT_FLOAT_EQ(audio->BackgroundAudio()->Time(), 0);

    audio->PlayUIAudio("button");
    app->RunFor(1);
    audio->PlayUIAudio("button");
    EXPECT_FLOAT_EQ(audio->UIAudio()->Time(), 0); // always restarts

    // A name without a clip stops the channel, plays nothing and stays missing.
    audio->PlayAudio("no_such_clip");
    EXPECT_FALSE(audio->IsAudioMainPlaying());
    EXPECT_EQ(audio->GetAudioClip("no_such_clip"), nullptr);
    // bgm_combat is playing on the music channel at this point, and StopAudio does not reach it
    // there.
    audio->StopAudio("bgm_combat"); // only the effects channel, only its own clip
    EXPECT_TRUE(audio->BackgroundAudio()->IsPlaying());
}

// An empty component that gives the component pool a type to hold.
class PoolTarget : public engine::Component {};
MENAGERIE_TYPE(PoolTarget, "shell_tests::PoolTarget", engine::Component)

class PoolTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        pool = GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
        templateObject = GameObject::Create("Effect");
        templateObject->AddComponent<PoolTarget>();
        // The template is inactive, so an active object from the pool shows that the pool switched
        // it on.
        templateObject->SetActive(false);
    }
    // Counts the engine's objects whose name starts with the given text, so copies with something
    // added to the name are included.
    size_t Count(const std::string& name) {
        size_t n = 0;
        for (GameObject* o : engine::Runtime::Get().Objects()) {
            n += o->Name().rfind(name, 0) == 0 ? 1 : 0;
        }
        return n;
    }
    PoolingManager* pool = nullptr;
    GameObject* templateObject = nullptr;
};

TEST_F(PoolTest, TheFirstObjectOfAKeyComesWithTenSpares) {
    EXPECT_EQ(ServiceLocator::Get<PoolingManager>("default"), pool);
    GameObject* parent = GameObject::Create("Board");
    GameObject* effect =
        pool->GetPoolObject(GameConstant::P_RANGE_DMG, templateObject, {3, 4, 0}, {}, parent->GetTransform());
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), parent);
    EXPECT_EQ(effect->GetTransform()->Position(), Vector3(3, 4, 0));
    // The object handed out is not in this count; the ten are all spares.
    EXPECT_EQ(pool->PooledObjectCount(GameConstant::P_RANGE_DMG), 10u);
    EXPECT_EQ(Count("Effect"), 12u); // the template, ten spares, the one handed out

    // Returning an object switches it off and moves it under the pool's own object, which takes
    // the queue from 10 to 11.
    pool->PoolObject(GameConstant::P_RANGE_DMG, effect, {0, 0, 0});
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(effect->Parent(), pool->GetGameObject());
    EXPECT_EQ(pool->PooledObjectCount(GameConstant::P_RANGE_DMG), 11u);

    // Taking from the queue makes nothing new; a spare destroyed while pooled is replaced.
    GameObject* taken = pool->GetPoolObject(GameConstant::P_RANGE_DMG, templateObject, {}, {});
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(Count("Effect"), 12u);
    // Ten are queued after the last take. The loop takes and destroys nine, and the take after it
    // gets the last one, so the queue ends at 0 and is not refilled.
    for (int i = 0; i < 9; ++i) {
        engine::DestroyImmediate(pool->GetPoolObject(GameConstant::P_RANGE_DMG, templateObject, {}, {}));
    }
    GameObject* replaced = pool->GetPoolObject(GameConstant::P_RANGE_DMG, templateObject, {}, {});
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(pool->PooledObjectCount(GameConstant::P_RANGE_DMG), 0u);

    // No template for a new key: logged, none.
    EXPECT_EQ(pool->GetPoolObject("P_UNKNOWN", nullptr, {}, {}), nullptr);
    EXPECT_TRUE(app->Logs().Contains("no template for pool P_UNKNOWN"));
}

// Component pools fill gradually: the first call returns a card with one spare queued, and each
// frame adds one more until there are five.
TEST_F(PoolTest, TheFirstComponentOfAKeyComesAtOnceAndItsSparesOnePerFrame) {
    auto* source = templateObject->GetComponent<PoolTarget>();
    PoolTarget* card = pool->GetPoolComponent(GameConstant::P_PET_CARD, source, {}, {});
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
    // The count is read before any step and then after each of six, which gives seven values; the
    // last two frames show that filling stops at five.
    std::vector<size_t> pooled{pool->PooledComponentCount(GameConstant::P_PET_CARD)};
    for (int i = 0; i < 6; ++i) {
        app->Step();
        pooled.push_back(pool->PooledComponentCount(GameConstant::P_PET_CARD));
    }
    EXPECT_EQ(pooled, (std::vector<size_t>{1, 2, 3, 4, 5, 5, 5}));

    // A missing template throws here, whereas GetPoolObject logs and returns null. The type is
    // written out because it cannot be deduced from nullptr.
    EXPECT_THROW(pool->GetPoolComponent<PoolTarget>("P_NEW", nullptr, {}, {}), std::invalid_argument);

    pool->PoolComponent(GameConstant::P_PET_CARD, card, {});
    // The returned card makes six, so five limits only the automatic filling and not what can be
    // given back.
    EXPECT_EQ(pool->PooledComponentCount(GameConstant::P_PET_CARD), 6u);
    EXPECT_FALSE(card->GetGameObject()->ActiveSelf());
}

TEST_F(PoolTest, DestroyingThePoolManagerForgetsEveryService) {
    // A service that has nothing to do with the pool, to show that the whole locator is emptied
    // and not just the pool's own entry.
    auto other = std::make_shared<int>(7);
    ServiceLocator::Add<int>(other, true, "default");
    engine::DestroyImmediate(pool->GetGameObject());
    EXPECT_EQ(ServiceLocator::Get<int>("default"), nullptr);
    EXPECT_EQ(ServiceLocator::Get<PoolingManager>("default"), nullptr);
}

} // namespace
} // namespace shell_tests
