/*
 * Tests the playback state and clip time of audio sources, driven by a test app whose ticks
 * advance 0.125 s each, so an expected time is a tick count times that step. The sources share a
 * one-second clip made from just a name and a length, and tests change its playback through calls,
 * through the enabled and active flags, or by letting the clip run out.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;
using namespace engine::audio;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    testing_support::TestApp app{0.125};
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("beep", 1.0);

    // Activity is set before the component is added, so an inactive source is never on an active
    // object. Play on awake is off, so a source starts only where a test asks for it.
    AudioSource* NewSource(bool active = true) {
        GameObject* go = GameObject::Create("speaker");
        go->SetActive(active);
        auto* s = go->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(clip);
        return s;
    }
};

TEST_F(AudioSourceTest, PlayPauseUnpauseStop) {
    AudioSource* s = NewSource();
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    app.Step(2);
    EXPECT_FLOAT_EQ(s->Time(), 0.25f);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying()); // paused is not playing
    EXPECT_TRUE(s->IsPaused());
    app.Step(2);
    EXPECT_FLOAT_EQ(s->Time(), 0.25f);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    app.Step(1);
    EXPECT_FLOAT_EQ(s->Time(), 0.375f);
    s->Play(); // restarts
    EXPECT_FLOAT_EQ(s->Time(), 0);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(s->IsPaused());
    // After Stop there is no paused playback left to resume, so UnPause must do nothing.
    s->UnPause();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, ClipTimeRunsOnTheUnscaledClockAndEndsOrLoops) {
    AudioSource* once = NewSource();
    AudioSource* looped = NewSource();
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    Time::SetTimeScale(0);
    // Seven ticks make 0.875 s of the one-second clip; the eighth reaches 1.0 and ends it.
    app.Step(7);
    EXPECT_TRUE(once->IsPlaying());
    app.Step(1);
    EXPECT_FALSE(once->IsPlaying()); // the clip ended
    EXPECT_FLOAT_EQ(once->Time(), 0);
    EXPECT_TRUE(looped->IsPlaying());
    // Eleven ticks are 1.375 s, which wraps to 0.375 in the looped clip.
    app.Step(3);
    EXPECT_FLOAT_EQ(looped->Time(), 0.375f);
    looped->SetLoop(false);
    // Five more ticks bring 0.375 to 1.0, where the clip now ends instead of wrapping.
    app.Step(5);
    EXPECT_FALSE(looped->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingNeedsAnActiveEnabledSource) {
    AudioSource* inactive = NewSource(false);
    inactive->Play();
    EXPECT_FALSE(inactive->IsPlaying());
    EXPECT_TRUE(app.Logs().Contains("Cannot play a disabled audio source"));

    AudioSource* s = NewSource();
    s->Play();
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    // Set while disabled, so the next enable starts playback by itself without a Play call.
    s->SetPlayOnAwake(true);
    s->SetEnabled(true);
    EXPECT_TRUE(s->IsPlaying());
    s->GetGameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsAndClipChanges) {
    AudioSource* s = NewSource();
    s->SetVolume(3);
    EXPECT_FLOAT_EQ(s->Volume(), 1);
    s->SetVolume(-1);
    EXPECT_FLOAT_EQ(s->Volume(), 0);
    s->SetMute(true);
    EXPECT_TRUE(s->Mute());
    s->Play();
    EXPECT_TRUE(s->IsPlaying()); // muted still plays
    s->SetClip(std::make_shared<AudioClip>("other", 2.0));
    EXPECT_FALSE(s->IsPlaying());
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheClock) {
    AudioSource* s = NewSource();
    s->Play();
    Destroy(s->GetGameObject());
    // 2.5 s is well past the clip's end, so a source still on the clock would be advanced and
    // ended here.
    app.Step(20); // nothing touches the destroyed source
    AudioSource* again = NewSource();
    again->Play();
    app.Step(1);
    EXPECT_FLOAT_EQ(again->Time(), 0.125f);
}

} // namespace
