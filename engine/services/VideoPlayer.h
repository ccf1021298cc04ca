#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/services/VideoBackend.h"
#include "engine/ui/RawImage.h"
#include "engine/world/Texture.h"

namespace engine::services {

enum class VideoSource { VideoClip, Url };

// Plays a clip from a URL into a texture, which a raw image shows. The clip is opened by the
// platform's VideoBackend; where there is no decoder (UnsupportedVideoBackend) every load fails
// with an error, reported like any other failure: through the load callback and errorReceived,
// on a later tick. Frames advance with unscaled time while the object is active; a player told to
// play while hidden starts once it is shown.
class VideoPlayer : public Component {
public:
    using LoadCallback = std::function<void(bool success, const std::string& error)>;

    // The backend every player opens clips with; unsupported until a platform sets its own.
    static void SetBackend(std::shared_ptr<VideoBackend> backend);
    static VideoBackend& Backend();

    VideoSource Source() const { return _source; }
    void SetSource(VideoSource source) { _source = source; }
    const std::string& Url() const { return _url; }
    // A new address drops the clip opened before.
    void SetUrl(std::string url);
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

    // The raw image that shows the frames: it gets the player's texture.
    ui::RawImage* TargetImage() const { return _targetImage.Get(); }
    void SetTargetImage(ui::RawImage* image);
    // The texture frames are written to; made at the clip's size when none is set (or given to
    // the target image when that has none).
    const std::shared_ptr<world::Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<world::Texture> texture);

    // Opens the clip of the current source. prepareCompleted or errorReceived follows, later.
    void Prepare();
    // Sets the URL source and opens it; `done` runs once with the outcome, on a later tick. A load
    // of another address before the answer ends the earlier one with a failure; destroying the
    // player drops it.
    void Load(std::string url, LoadCallback done);
    // Plays from the current time, opening the clip first when needed.
    void Play();
    void Pause();
    // Stops, back to the start; the opened clip is kept.
    void Stop();

    bool IsPrepared() const { return _state == State::Prepared; }
    bool IsPreparing() const { return _state == State::Preparing; }
    // Playing, or told to play and still opening.
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    double Length() const { return _stream ? _stream->Length() : 0; }
    int Width() const { return _stream ? _stream->Width() : 0; }
    int Height() const { return _stream ? _stream->Height() : 0; }
    const std::string& LastError() const { return _error; }

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*, const std::string&> errorReceived;
    Event<VideoPlayer*> started;
    // The end of the clip was reached (also when it loops).
    Event<VideoPlayer*> loopPointReached;

    void Update() override;
    void OnDestroy() override;
    void Reflect(Visitor& visitor) override;

private:
    enum class State { Idle, Preparing, Prepared, Failed };
    void Opened(std::unique_ptr<VideoStream> stream, const std::string& error);
    void Fail(const std::string& error);
    void ShowFrame();
    void Close();
    void AnswerLoads(bool success, const std::string& error);

    VideoSource _source = VideoSource::Url;
    std::string _url;
    bool _isLooping = false;
    Ref<ui::RawImage> _targetImage;
    std::shared_ptr<world::Texture> _targetTexture;

    State _state = State::Idle;
    bool _playing = false;
    double _time = 0;
    std::unique_ptr<VideoStream> _stream;
    std::vector<uint8_t> _frame;
    std::string _error;
    std::vector<LoadCallback> _pendingLoads;
    // Bumped by every open and close, so an answer to an older open is dropped.
    uint64_t _generation = 0;
};

MENAGERIE_TYPE(VideoPlayer, "engine::services::VideoPlayer", Component)

} // namespace engine::services
