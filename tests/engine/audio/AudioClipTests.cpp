/*
 * Tests how sound clips are looked up by name in one folder, how their length is read from WAV and
 * Ogg Vorbis headers, and what a caller gets when the file is missing or damaged. Each test writes
 * small generated files into a fresh folder, which the fixture makes the shared clip folder, and
 * then checks names, lengths, paths or logged warnings.
 */
#include <gtest/gtest.h>

#include "AudioTestFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/JsonVisitor.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::audio;
using audio_tests::SoundFolder;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    SoundFolder folder;
    testing_support::LogCapture logs;
    void SetUp() override { AudioClips::SetFolder(folder.Path()); }
    // The clip folder is static state, so it is reset before the fixture's members go and the
    // files are removed with them.
    void TearDown() override { AudioClips::SetFolder(""); }
};

TEST_F(AudioClipTest, ClipsAreFoundByNameWithTheirLength) {
    folder.Write("card_hover.wav", SoundFolder::Wav(0.5));
    folder.Write("bgm_main.ogg", SoundFolder::OggVorbis(44100, 44100 * 3));
    auto hover = AudioClips::Get("card_hover");
    EXPECT_EQ(hover->Name(), "card_hover");
    EXPECT_DOUBLE_EQ(hover->Length(), 0.5);
    EXPECT_EQ(hover->Path(), folder.Path() + "/card_hover.wav");
    EXPECT_DOUBLE_EQ(AudioClips::Get("bgm_main")->Length(), 3.0);
    // Compares pointers: a second request must return the same clip object, not an equal one.
    EXPECT_EQ(AudioClips::Get("card_hover"), hover);
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0);
}

TEST_F(AudioClipTest, MissingUnreadableOrUnsafeNamesGiveSilentClipsWithAWarning) {
    folder.Write("broken.wav", {'n', 'o', 'p', 'e'});
    struct Case {
        const char* name;
        const char* warning;
    };
    for (const Case& c : {Case{"combat_win", "not found"}, Case{"broken", "no readable length"},
                          Case{"../escape", "not a plain file name"}, Case{"", "not a plain file name"}}) {
        SCOPED_TRACE(c.name);
        logs.Clear();
        auto clip = AudioClips::Get(c.name);
        ASSERT_TRUE(clip);
        EXPECT_DOUBLE_EQ(clip->Length(), AudioClips::DefaultLength);
        EXPECT_TRUE(clip->Path().empty());
        EXPECT_TRUE(logs.Contains(c.warning));
    }
    logs.Clear();
    // The loop has already asked for this name, so the count must stay at zero after the clear.
    AudioClips::Get("combat_win");
    EXPECT_EQ(logs.Count(LogLevel::Warning), 0); // warned once per name
}

TEST_F(AudioClipTest, HeaderReaderCopesWithDamagedFiles) {
    auto wav = SoundFolder::Wav(1.0);
    // Wav(1.0) gives 56 header bytes and 16000 of data; half of the 16056 leaves 7972 data bytes,
    // about 0.498 s, though the header still claims a full second.
    wav.resize(wav.size() / 2); // truncated: the length is what the file still holds
    folder.Write("half.wav", wav);
    EXPECT_NEAR(*AudioFileInfo::Length(folder.Path() + "/half.wav"), 0.5, 0.01);
    auto ogg = SoundFolder::OggVorbis(0, 100); // no sample rate
    folder.Write("zero.ogg", ogg);
    EXPECT_FALSE(AudioFileInfo::Length(folder.Path() + "/zero.ogg"));
    folder.Write("empty.ogg", {});
    EXPECT_FALSE(AudioFileInfo::Length(folder.Path() + "/empty.ogg"));
    EXPECT_FALSE(AudioFileInfo::Length(folder.Path() + "/absent.wav"));
}

struct Holder : Reflectable {
    std::shared_ptr<AudioClip> clip;
    void Reflect(Visitor& v) override { v.Field("clip", clip); }
};

TEST_F(AudioClipTest, ADataClipFindsItsFileByName) {
    folder.Write("button.wav", SoundFolder::Wav(0.25));
    Holder h;
    // Only the name is in the data; the length of 0.25 has to come from the file found by it.
    FromJson(nlohmann::json{{"clip", {{"$type", "engine::audio::AudioClip"}, {"name", "button"}}}}, h);
    ASSERT_TRUE(h.clip);
    EXPECT_EQ(h.clip->Name(), "button");
    EXPECT_DOUBLE_EQ(h.clip->Length(), 0.25);
    EXPECT_EQ(ToJson(h)["clip"]["name"], "button");
}

} // namespace
