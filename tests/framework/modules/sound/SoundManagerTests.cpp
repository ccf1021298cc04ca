/*
 * Plays sounds through the manager that SoundInitializer builds and checks the result on the pool
 * and on the audio sources themselves. A play looks its id up in the sound table, takes a
 * controller from the pool and starts the clip; the controller goes back to the free list in a
 * pool update after the sound has ended. Tests therefore step the app before counting free
 * controllers. Settings and records that must be present at start-up are prepared before Start is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/os/Random.h"
#include "engine/ui/Button.h"
#include "framework/core/BaseScriptableManifest.h"
#include "framework/core/ServiceLocator.h"
#include "framework/modules/econ/TempStorage.h"
#include "framework/modules/sound/CustomButtonPlaySound.h"
#include "framework/modules/sound/SoundDatabase.h"
#include "framework/modules/sound/SoundInitializer.h"
#include "framework/modules/sound/SoundListData.h"
#include "framework/modules/sound/SoundManager.h"
#include "framework/modules/sound/SoundManagerExtensions.h"
#include "framework/modules/sound/SoundPool.h"
#include "framework/modules/sound/SoundSaveData.h"
#include "support/TestApp.h"

namespace framework::modules::sound {
namespace {

using core::ServiceLocator;
using engine::audio::AudioClip;

// The length matters: clips of 0.5 end within the simulated time of a test, while the music clips
// of 30 outlast it.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds) {
    return std::make_shared<AudioClip>(name, seconds);
}

// The manager and pool pointers are not owned. They are null until Start has run and are replaced
// when a test calls it again.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manifest->AddTable(table);
        ServiceLocator::Add<core::IManifest>(std::static_pointer_cast<core::IManifest>(manifest), true,
                                             "default");
        ServiceLocator::Add<core::IPersistentStorage>(
            std::static_pointer_cast<core::IPersistentStorage>(storage.Storage()), true, "default");
        Record("click", Clip("click", 0.5));
        Record("music_a", Clip("music_a", 30));
        Record("music_b", Clip("music_b", 30));
    }
    void TearDown() override { ServiceLocator::Clear(); }

    // Returns the record after adding it, so a test can still change it, for example to disable
    // it. The id is set first because it is what the table finds the record by.
    std::shared_ptr<SoundData> Record(const std::string& id, std::shared_ptr<AudioClip> clip,
                                      float volume = 1) {
        auto record = std::make_shared<SoundData>();
        record->id = id;
        record->audioClip = std::move(clip);
        record->customVolume = volume;
        table->AddRecord(record);
        return record;
    }
    // Kept out of SetUp so that tests can add records, saved settings or an older manager first. A
    // failed ASSERT in here leaves only this function, not the calling test.
    void Start() {
        auto step = std::make_shared<SoundInitializer>();
        step->RunRoutine(step->Initialize());
        ASSERT_TRUE(step->Completed());
        manager = ServiceLocator::Get<ISoundManager>("default");
        ASSERT_NE(manager, nullptr);
        // The free and playing lists are read from the concrete pool, so the interface pointer is
        // cast down to it.
        pool = dynamic_cast<SoundPool*>(manager->SoundPool().get());
    }
    size_t Free() const { return pool->GetFreeSoundControllers().size(); }
    size_t Playing() const { return pool->GetPlayingSoundControllers().size(); }
    // Gives null when the id is not playing, so it also serves to check that a sound has started.
    engine::audio::AudioSource* SourceOf(const std::string& id) {
        auto* controller = manager->GetPlaying(id);
        return controller ? controller->AudioSource() : nullptr;
    }

    testing_support::TestApp app;
    econ_testing::TempStorage storage;
    std::shared_ptr<core::BaseScriptableManifest> manifest = std::make_shared<core::BaseScriptableManifest>();
    std::shared_ptr<SoundDatabase> table = std::make_shared<SoundDatabase>();
    ISoundManager* manager = nullptr;
    SoundPool* pool = nullptr;
};

TEST_F(SoundManagerTest, StartupBuildsTheManagerWithFiveControllersAndTheSavedSettings) {
    auto saved = storage->GetProfileData<SoundSaveData>();
    saved->isMuteBackground = true;
    saved->volume = 0.5f;
    storage->SaveSingleProfileData<SoundSaveData>(saved);
    // A manager left from an earlier start. The step has to replace it in the locator and also
    // remove its component, or two managers would exist side by side.
    auto* stale = engine::GameObject::Create("[SoundManager]")->AddComponent<SoundManager>();
    ServiceLocator::Add<ISoundManager>(static_cast<ISoundManager*>(stale), true, "default");

    Start();
    // The leftover object is counted only after a step, which gives its removal time to take
    // effect.
    app.Step();
    EXPECT_NE(manager, static_cast<ISoundManager*>(stale)); // the one already there made way
    auto* component = dynamic_cast<SoundManager*>(manager);
    EXPECT_EQ(component->GetGameObject()->Name(), "[SoundManager]");
    EXPECT_TRUE(component->GetGameObject()->SurvivesSceneLoads());
    EXPECT_EQ(engine::FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(Free(), 5u);
    EXPECT_TRUE(manager->IsMuteBackground());
    // The general mute is a separate flag: saving only the background mute does not switch it on.
    EXPECT_FALSE(manager->IsMute());
    EXPECT_FLOAT_EQ(manager->Volume(), 0.5f);

    // The setter changes the running manager and Save writes its state to the profile. Reading
    // through a reopened storage proves it reached the disk.
    manager->SetIsMuteSound(true);
    SoundManagerExtensions::Save(*manager, *storage);
    EXPECT_TRUE(storage.Reopen()->GetProfileData<SoundSaveData>()->isMuteSound);
}

TEST_F(SoundManagerTest, WithNoSavedSettingsItStartsUnmutedAtFullVolume) {
    Start();
    EXPECT_FALSE(manager->IsMute() || manager->IsMuteBackground() || manager->IsMuteSound());
    EXPECT_FLOAT_EQ(manager->Volume(), 1.0f);
}

// The pool starts with five controllers. Six overlapping plays force it to make one more, and that
// one is kept for reuse afterwards.
TEST_F(SoundManagerTest, ThePoolGrowsForASixthSoundAndTakesFinishedOnesBack) {
    Start();
    for (int i = 0; i < 6; ++i) {
        manager->PlayOnce("click"); // overlapping plays of one id each get a controller
    }
    EXPECT_EQ(Playing(), 6u);
    EXPECT_EQ(Free(), 0u);
    EXPECT_EQ(pool->GetPlayingSoundControllers("click").size(), 6u);

    // Stops a single play, not all six with this id: five are still playing after the next step.
    manager->Stop("click");
    ISoundController* stopped = pool->GetPlayingSoundControllers().front();
    EXPECT_EQ(manager->GetPlaying("click"), stopped); // still listed until the pool's next update
    app.Step();
    EXPECT_EQ(Playing(), 5u);
    EXPECT_FALSE(stopped->AudioSource()->GetGameObject()->ActiveSelf());

    // Twice the clip's length, so the remaining five end by themselves. With the stopped one that
    // makes six free controllers, one more than at the start.
    app.RunFor(1.0);
    EXPECT_EQ(Playing(), 0u);
    EXPECT_EQ(Free(), 6u);
    manager->PlayOnce("click");
    EXPECT_EQ(Free(), 5u); // reused, not made anew
    EXPECT_TRUE(SourceOf("click")->GetGameObject()->ActiveSelf());
}

TEST_F(SoundManagerTest, APausedSoundKeepsItsControllerAndResumes) {
    Start();
    manager->PlayLoop("music_a");
    manager->PlayOnce("click");
    app.Step(5);
    manager->PauseAll();
    // Longer than the whole click. If the pool took a paused source for a finished one, its
    // controller would be gone by now.
    app.RunFor(1.0);
    ASSERT_EQ(Playing(), 2u);
    EXPECT_TRUE(manager->GetPlaying("click")->IsPaused());

    // Resuming by id must leave the other paused sound alone.
    manager->Resume("music_a");
    EXPECT_TRUE(SourceOf("music_a")->IsPlaying());
    EXPECT_TRUE(SourceOf("click")->IsPaused());
    manager->ResumeAll();
    app.RunFor(1.0);
    EXPECT_EQ(manager->GetPlaying("click"), nullptr); // it played on to its end
    EXPECT_TRUE(SourceOf("music_a")->IsPlaying());
}

TEST_F(SoundManagerTest, TransitionFadesTheNewLoopInAndTheOldOneOutThenStopsIt) {
    // The record's volume is multiplied by the master volume at play time: 0.8 times 0.5 is the
    // 0.4 the fade has to end at.
    table->GetRecord("music_b")->customVolume = 0.8f;
    Start();
    manager->SetVolume(0.5f);
    manager->PlayLoop("music_a");
    engine::audio::AudioSource* oldSource = SourceOf("music_a");
    // Kept as a pointer because the source can still be inspected after the fade, when the id
    // lookup gives null.
    EXPECT_FLOAT_EQ(oldSource->Volume(), 0.5f);

    manager->Transition("music_a", "music_b", 1.0f);
    engine::audio::AudioSource* newSource = SourceOf("music_b");
    ASSERT_NE(newSource, nullptr);
    EXPECT_FLOAT_EQ(newSource->Volume(), 0.0f);
    EXPECT_TRUE(newSource->Loop());
    // Halfway through the fade both sounds are audible, the new one already above 0 and the old
    // one already below its 0.5.
    app.RunFor(0.5);
    EXPECT_GT(newSource->Volume(), 0.0f);
    EXPECT_LT(oldSource->Volume(), 0.5f);
    // Brings the total to 1.1, just past the fade's length of 1.0, so both ends of the fade have
    // been reached.
    app.RunFor(0.6);
    EXPECT_FLOAT_EQ(newSource->Volume(), 0.4f); // its own volume times the master volume
    EXPECT_EQ(manager->GetPlaying("music_a"), nullptr);
    EXPECT_FALSE(oldSource->IsPlaying());
}

TEST_F(SoundManagerTest, TransitionWithNothingToFadeFromPlaysAtOnceAndMutedMusicStaysMuted) {
    Start();
    manager->SetIsMuteBackground(true);
    // "music_a" is not playing, so there is nothing to cross over from and the new loop starts at
    // full volume instead of at 0.
    manager->Transition("music_a", "music_b", 1.0f);
    ASSERT_NE(SourceOf("music_b"), nullptr);
    EXPECT_FLOAT_EQ(SourceOf("music_b")->Volume(), 1.0f);
    EXPECT_TRUE(SourceOf("music_b")->Mute());

    // Now "music_b" is playing, so this is a real fade. Volume and mute are separate on the
    // source, and lifting the mute later would reveal the music at its proper level.
    manager->Transition("music_b", "music_a", 1.0f);
    EXPECT_TRUE(SourceOf("music_a")->Mute());
    app.RunFor(0.5);
    EXPECT_GT(SourceOf("music_a")->Volume(), 0.0f); // the fade runs under the mute
}

// A looped play counts as background and a single play as an effect. A source is silent if the
// general flag or the flag of its kind is set, so clearing one must not clear the other.
TEST_F(SoundManagerTest, MuteFlagsReachTheirOwnKindOfSound) {
    Start();
    manager->PlayLoop("music_a");
    manager->PlayOnce("click");
    auto music = [&] { return SourceOf("music_a")->Mute(); };
    auto effect = [&] { return SourceOf("click")->Mute(); };

    manager->SetIsMuteSound(true);
    EXPECT_FALSE(music());
    EXPECT_TRUE(effect());
    manager->SetIsMute(true);
    EXPECT_TRUE(music());
    EXPECT_TRUE(effect());
    manager->SetIsMute(false);
    EXPECT_FALSE(music());
    EXPECT_TRUE(effect()); // its own flag still holds
    manager->SetIsMuteSound(false);
    EXPECT_FALSE(effect());
    // A second click while the first still plays. The newest controller is last in the list, and
    // it may have been used before, so it must take the current flags and not keep an old mute.
    manager->PlayOnce("click");
    EXPECT_FALSE(pool->GetPlayingSoundControllers("click").back()->AudioSource()->Mute());
}

TEST_F(SoundManagerTest, UnknownOrDisabledIdsOnlyLogAndLeaveThePoolAsItWas) {
    Record("off", Clip("off", 1))->enable = false;
    Start();
    manager->PlayOnce("missing");
    manager->PlayLoop("off");
    // Only the missing target is reported, not the source. Together with the PlayOnce above that
    // gives two messages for "missing".
    manager->Transition("nothing", "missing", 1.0f);
    EXPECT_EQ(Playing(), 0u);
    EXPECT_EQ(Free(), 5u);
    EXPECT_EQ(app.Logs().CountContaining("No sound record with the id \"missing\""), 2);
    EXPECT_TRUE(app.Logs().Contains("The sound \"off\" is disabled"));

    manifest->DeleteTable<ISoundDatabase>();
    // The second start builds a new manager and pool, so the empty playing list belongs to the new
    // pool.
    Start(); // no table at all: told once at start-up and at every play
    manager->PlayOnce("click");
    EXPECT_EQ(Playing(), 0u);
    EXPECT_TRUE(app.Logs().Contains("No sound table"));
}

TEST_F(SoundManagerTest, ListRecordsChooseOneClipPerPlay) {
    auto a = Clip("a", 0.1), b = Clip("b", 0.1), c = Clip("c", 0.1);
    // Adds a list record, which the table keeps beside the plain ones; PlayOnce is used in the
    // same way for both.
    auto list = [&](const std::string& id, SoundListType type,
                    std::vector<std::shared_ptr<AudioClip>> clips) {
        auto record = std::make_shared<SoundListData>();
        record->id = id;
        record->listType = type;
        record->SetPlayables(std::move(clips));
        table->AddRecord(record);
    };
    list("steps", SoundListType::Waterfall, {a, b, c});
    list("pair", SoundListType::Randomize, {a, b});
    list("trio", SoundListType::Randomize, {a, b, c});
    list("empty", SoundListType::Randomize, {});
    Start();
    // Reads the clip's name while the sound is listed, then stops it and steps so that the pool is
    // empty again. Without that, the next play would overlap with this one.
    auto played = [&](const std::string& id) {
        manager->PlayOnce(id);
        auto clip = pool->GetPlayingSoundControllers(id).back()->AudioSource()->Clip();
        manager->StopAll();
        app.Step();
        return clip ? clip->Name() : std::string();
    };

    std::string steps;
    for (int i = 0; i < 4; ++i) {
        steps += played("steps");
    }
    // Waterfall goes through the list in order and begins again after the last clip, so the fourth
    // play is "a".
    EXPECT_EQ(steps, "abca");
    engine::os::Random::Shared().Seed(7);
    std::string pair;
    for (int i = 0; i < 6; ++i) {
        pair += played("pair");
    }
    // A random choice does not repeat the clip before it. With two clips that leaves strict
    // alternation, and only the first pick is open, hence the two accepted strings.
    EXPECT_TRUE(pair == "ababab" || pair == "bababa") << pair;
    std::string trio = played("trio");
    std::set<std::string> seen{trio};
    // The seed set above makes the picks repeatable. Avoiding a repeat alone could still swing
    // between two clips, so the set checks that all three get their turn.
    for (int i = 0; i < 30; ++i) {
        std::string next = played("trio");
        EXPECT_NE(next, trio);
        trio = next;
        seen.insert(next);
    }
    EXPECT_EQ(seen.size(), 3u);
    // An empty list still occupies a controller, which played() relies on when it calls back();
    // the source merely has no clip.
    EXPECT_EQ(played("empty"), "");
    EXPECT_TRUE(app.Logs().Contains("No Audio clip found!!!"));
}

TEST_F(SoundManagerTest, AButtonSoundIsNotRestartedWhileItIsStillPlaying) {
    engine::GameObject* early = engine::GameObject::Create("Early");
    // The object is inactive while the component is added, so that it wakes only after its fields
    // are set. Otherwise it would wake with an empty sound id.
    early->SetActive(false);
    auto* onWake = early->AddComponent<CustomButtonPlaySound>();
    onWake->_soundId = "click";
    onWake->_playOnWake = true;
    early->SetActive(true); // wakes before the sound step: nothing to play on
    Start();
    EXPECT_EQ(Playing(), 0u);

    engine::GameObject* object = engine::GameObject::Create("Button");
    object->SetActive(false);
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* sound = object->AddComponent<CustomButtonPlaySound>();
    sound->_soundId = "click";
    object->SetActive(true);
    button->OnClick().Invoke();
    // The second click comes while the first sound is still running and is ignored, so fast
    // clicking does not pile up plays.
    button->OnClick().Invoke();
    EXPECT_EQ(Playing(), 1u);
    app.RunFor(0.6); // the clip ended and the pool took it back
    button->OnClick().Invoke();
    EXPECT_EQ(Playing(), 1u);

    // The click from just before is still playing, so the cross-fade has something to fade from.
    // Had it ended, the music would start at full volume.
    sound->_soundId = "music_a";
    sound->_isLoop = true;
    sound->_crossFade = true;
    sound->_fromSoundId = "click";
    sound->Play();
    EXPECT_NE(manager->GetPlaying("music_a"), nullptr);
    EXPECT_FLOAT_EQ(SourceOf("music_a")->Volume(), 0.0f); // fading in from the click
}

} // namespace
} // namespace framework::modules::sound
