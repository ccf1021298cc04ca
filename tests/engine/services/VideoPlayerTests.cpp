#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/services/UnsupportedVideoBackend.h"
#include "engine/services/VideoPlayer.h"
#include "engine/ui/RectTransform.h"
#include "support/TestApp.h"

using namespace engine;
using namespace engine::services;

namespace {

struct Outcome {
    int calls = 0;
    bool success = false;
    std::string error;
    VideoPlayer::LoadCallback Record() {
        return [this](bool ok, const std::string& e) {
            ++calls;
            success = ok;
            error = e;
        };
    }
};

struct PlayerFixture {
    testing_support::TestApp app;
    GameObject* object = GameObject::CreateWith<ui::RectTransform>("Video");
    ui::RawImage* screen = object->AddComponent<ui::RawImage>();
    VideoPlayer* player = object->AddComponent<VideoPlayer>();
    PlayerFixture() { player->SetTargetImage(screen); }
};

TEST(VideoPlayerTest, WithoutADecoderEveryLoadFailsWithAnErrorOnALaterTick) {
    VideoPlayer::SetBackend(nullptr);
    EXPECT_EQ(VideoPlayer::Backend().Name(), "unsupported");
    PlayerFixture f;
    Outcome outcome;
    std::vector<std::string> errors;
    f.player->errorReceived.Subscribe([&](VideoPlayer*, const std::string& e) { errors.push_back(e); });
    f.player->Load("https://cdn.example/promo.mp4", outcome.Record());
    EXPECT_EQ(outcome.calls, 0); // never inside the call
    EXPECT_TRUE(f.player->IsPreparing());
    f.app.Step();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error, UnsupportedVideoBackend::Error);
    EXPECT_EQ(errors, std::vector<std::string>{UnsupportedVideoBackend::Error});
    EXPECT_FALSE(f.player->IsPrepared());
    EXPECT_EQ(f.screen->GetTexture(), nullptr);

    // Play tries again, also on a hidden object, and ends not playing.
    f.object->SetActive(false);
    f.player->Play();
    f.app.Step();
    EXPECT_FALSE(f.player->IsPlaying());
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(f.player->LastError(), UnsupportedVideoBackend::Error);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(f.app.Logs().Contains("promo.mp4"));

    // A player destroyed before the answer hears nothing and nothing runs into it.
    Outcome dropped;
    f.player->Load("https://cdn.example/other.mp4", dropped.Record());
    DestroyImmediate(f.object);
    f.app.Step();
    EXPECT_EQ(dropped.calls, 0);
}

// A decoder plugged in through the backend interface: frames of 4 x 2 pixels whose red channel
// is the frame index, four frames a second, opened on a later tick like a real one.
class CountingStream : public VideoStream {
public:
    explicit CountingStream(double length) : _length(length) {}
    int Width() const override { return 4; }
    int Height() const override { return 2; }
    double Length() const override { return _length; }
    bool ReadFrame(double seconds, std::vector<uint8_t>& rgba) override {
        if (seconds > _length) {
            return false;
        }
        rgba.assign(4 * 2 * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = static_cast<uint8_t>(seconds * 4);
        }
        return true;
    }

private:
    double _length;
};

class CountingBackend : public VideoBackend {
public:
    std::vector<std::string> opened;
    std::string_view Name() const override { return "counting"; }
    void Open(const std::string& url, OpenCallback done) override {
        opened.push_back(url);
        MainThread::Post([url, done] {
            if (url.starts_with("clip://")) {
                done(std::make_unique<CountingStream>(1.0), "");
            } else {
                done(nullptr, "not a clip: " + url);
            }
        });
    }
};

uint8_t Red(const ui::RawImage* image) {
    return image->GetTexture()->Pixels()[0];
}

TEST(VideoPlayerTest, APluggedDecoderPlaysIntoTheRawImageStopsLoopsAndReportsTheEnd) {
    auto backend = std::make_shared<CountingBackend>();
    VideoPlayer::SetBackend(backend);
    PlayerFixture f; // 60 ticks a second
    int ends = 0, prepared = 0;
    f.player->loopPointReached.Subscribe([&](VideoPlayer*) { ++ends; });
    f.player->prepareCompleted.Subscribe([&](VideoPlayer*) { ++prepared; });
    f.player->SetSource(VideoSource::Url);
    f.player->SetUrl("clip://intro");
    f.player->Play();
    EXPECT_TRUE(f.player->IsPlaying());
    f.app.Step();
    ASSERT_TRUE(f.player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    ASSERT_NE(f.screen->GetTexture(), nullptr);
    EXPECT_EQ(f.screen->GetTexture(), f.player->TargetTexture());
    EXPECT_EQ(f.screen->GetTexture()->Width(), 4);

    f.app.RunFor(0.55);
    EXPECT_EQ(Red(f.screen), 2); // the frame at about half a second
    f.player->Pause();
    f.app.RunFor(0.5);
    EXPECT_EQ(Red(f.screen), 2);
    f.player->Play();
    f.app.RunFor(0.6);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f.player->IsPlaying()); // held on the last frame
    EXPECT_EQ(Red(f.screen), 4);

    f.player->Stop();
    EXPECT_EQ(f.player->Time(), 0);
    f.player->SetLooping(true);
    f.player->Play();
    f.app.RunFor(2.2);
    EXPECT_TRUE(f.player->IsPlaying());
    EXPECT_EQ(ends, 3);
    EXPECT_LT(f.player->Time(), 0.5);
    EXPECT_EQ(backend->opened.size(), 1u); // the opened clip was kept throughout

    // A load of an address the decoder refuses, and one that opens.
    Outcome bad, good;
    f.player->Load("file:///nothing.mp4", bad.Record());
    EXPECT_FALSE(f.player->IsPlaying()); // another clip drops the one playing
    f.player->Load("clip://second", good.Record());
    EXPECT_EQ(bad.calls, 1); // ended at once by the second load
    EXPECT_FALSE(bad.success);
    f.app.Step();
    EXPECT_EQ(good.calls, 1);
    EXPECT_TRUE(good.success);
    EXPECT_EQ(bad.calls, 1); // the refused clip's late answer is dropped
    Outcome again;
    f.player->Load("clip://second", again.Record());
    EXPECT_EQ(again.calls, 0);
    f.app.Step();
    EXPECT_TRUE(again.success);
    EXPECT_EQ(backend->opened.size(), 3u);
    VideoPlayer::SetBackend(nullptr);
}

} // namespace
