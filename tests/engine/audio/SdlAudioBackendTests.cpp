#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/TestApp.h"

using namespace engine;
using namespace engine::audio;

namespace {

// The SDL backend on SDL's silent "dummy" device: real mixer channels, no speakers.
TEST(SdlAudioBackendTest, VoicesHoldTheirOwnChannelsUntilTheyStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_tests::SoundFolder folder;
    folder.Write("tick.wav", audio_tests::SoundFolder::Wav(0.5));
    AudioClips::SetFolder(folder.Path());
    testing_support::TestApp app(0.125);
    ASSERT_EQ(Audio::UseBackend(AudioBackendKind::Sdl), AudioBackendKind::Sdl);
    auto& backend = static_cast<SdlAudioBackend&>(Audio::Backend());

    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) { // more than the first batch of channels
        auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
        s->SetClip(AudioClips::Get("tick"));
        s->Play();
        sources.push_back(s);
    }
    EXPECT_EQ(backend.BusyChannels(), 12u);
    sources[0]->Pause();
    sources[1]->Stop();
    EXPECT_EQ(backend.BusyChannels(), 11u);
    app.Step(4);                           // the clips end
    EXPECT_EQ(backend.BusyChannels(), 1u); // the paused one keeps its channel
    EXPECT_TRUE(sources[0]->IsPaused());
    Audio::Shutdown();
    EXPECT_EQ(Audio::BackendKind(), AudioBackendKind::Null);
    EXPECT_FALSE(sources[0]->IsPaused());
    AudioClips::SetFolder("");
}

} // namespace
