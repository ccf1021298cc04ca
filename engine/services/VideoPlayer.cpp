/*
 * Opens a clip through a shared backend and, while playing, copies a frame into a texture on each
 * update. Prepare tags its request with a generation number, and the answer reaches Opened only if
 * that number and the Preparing state still hold; Opened then ends in Prepared or hands over to
 * Fail. Load queues callbacks that AnswerLoads empties on either outcome. The playing flag is
 * separate from the state, so Play may come before the clip is open. Callbacks and events run in
 * the middle of these methods and may change the player, so state is checked again after them.
 */
#include "engine/services/VideoPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/services/UnsupportedVideoBackend.h"

namespace engine::services {
namespace {

// A function-local static is built on first use, so it is ready whenever another static
// initializer asks for it.
std::shared_ptr<VideoBackend>& BackendSlot() {
    static std::shared_ptr<VideoBackend> backend = std::make_shared<UnsupportedVideoBackend>();
    return backend;
}

} // namespace

void VideoPlayer::SetBackend(std::shared_ptr<VideoBackend> backend) {
    // Null restores the unsupported backend, so the slot is never empty and Backend can
    // dereference it unchecked.
    BackendSlot() = backend ? std::move(backend) : std::make_shared<UnsupportedVideoBackend>();
}

VideoBackend& VideoPlayer::Backend() {
    return *BackendSlot();
}

void VideoPlayer::SetUrl(std::string url) {
    // Setting the same address again keeps the open clip, its position and any request under way.
    if (url != _url) {
        Close();
    }
    _url = std::move(url);
}

void VideoPlayer::SetTargetImage(ui::RawImage* image) {
    _targetImage = image;
    if (image && _targetTexture) {
        image->SetTexture(_targetTexture);
    }
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<world::Texture> texture) {
    _targetTexture = std::move(texture);
    // Either setter may come first; whichever completes the pair hands the texture to the image.
    if (auto* image = _targetImage.Get(); image && _targetTexture) {
        image->SetTexture(_targetTexture);
    }
}

void VideoPlayer::Prepare() {
    // A request under way or an open clip is enough, so repeated calls neither open twice nor
    // repeat the events.
    if (_state == State::Preparing || _state == State::Prepared) {
        return;
    }
    _state = State::Preparing;
    _error.clear();
    uint64_t generation = ++_generation;
    // The answer may arrive after the player is gone, so it holds a Ref and looks the player up
    // again.
    Ref<VideoPlayer> self(this);
    auto answer = [self, generation](std::unique_ptr<VideoStream> stream, const std::string& error) {
        VideoPlayer* player = self.Get();
        if (player && player->_generation == generation && player->_state == State::Preparing) {
            player->Opened(std::move(stream), error);
        }
    };
    // Clips are not bundled with this client: only addresses play.
    const char* missing = _source != VideoSource::Url ? "No video clip is set"
                          : _url.empty()              ? "No video URL is set"
                                                      : nullptr;
    if (missing) {
        // Answered on a later tick like every other outcome.
        MainThread::Post([answer, missing] { answer(nullptr, missing); });
        return;
    }
    Backend().Open(_url, answer);
}

void VideoPlayer::Load(std::string url, LoadCallback done) {
    _source = VideoSource::Url;
    SetUrl(std::move(url));
    if (done) {
        _pendingLoads.push_back(std::move(done));
    }
    if (_state == State::Prepared) {
        // Already open: the answer still comes on a later tick, as for a fresh open.
        Ref<VideoPlayer> self(this);
        // Closing or reopening before the tick changes the generation, which silences this answer.
        uint64_t generation = _generation;
        MainThread::Post([self, generation] {
            VideoPlayer* player = self.Get();
            if (player && player->_generation == generation) {
                player->AnswerLoads(true, "");
            }
        });
        return;
    }
    if (_state == State::Failed) {
        _state = State::Idle; // a new load tries again
    }
    Prepare();
}

void VideoPlayer::AnswerLoads(bool success, const std::string& error) {
    // The list is emptied before any callback runs, so a callback may call Load without disturbing
    // the loop or being answered by it.
    auto pending = std::exchange(_pendingLoads, {});
    for (auto& done : pending) {
        done(success, error);
    }
}

void VideoPlayer::Play() {
    if (_playing) {
        return;
    }
    // Set before opening, because Opened reads it to decide whether to start at once.
    _playing = true;
    if (_state == State::Prepared) {
        started.Invoke(this);
        ShowFrame();
        return;
    }
    if (_state == State::Failed) {
        _state = State::Idle;
    }
    Prepare();
}

void VideoPlayer::Pause() {
    _playing = false;
}

void VideoPlayer::Stop() {
    _playing = false;
    _time = 0;
}

void VideoPlayer::Opened(std::unique_ptr<VideoStream> stream, const std::string& error) {
    if (!stream || stream->Width() <= 0 || stream->Height() <= 0) {
        Fail(error.empty() ? "The video could not be opened" : error);
        return;
    }
    // The product is taken in 64 bits: 65536 x 65536 would overflow a 32-bit int before the
    // comparison.
    if (stream->Width() > world::Texture::kMaxDimension || stream->Height() > world::Texture::kMaxDimension ||
        static_cast<long long>(stream->Width()) * stream->Height() > world::Texture::kMaxPixels) {
        Fail("The video is too large to show");
        return;
    }
    _stream = std::move(stream);
    _state = State::Prepared;
    _time = 0;
    int w = _stream->Width(), h = _stream->Height();
    if (!_targetTexture) {
        ui::RawImage* image = _targetImage.Get();
        // A texture already on the image is reused; otherwise a fully transparent one of the
        // clip's size is made.
        auto existing = image ? image->GetTexture() : nullptr;
        SetTargetTexture(existing ? existing
                                  : world::Texture::FromRgba(w, h, std::vector<uint8_t>(w * h * 4ull, 0)));
    }
    AnswerLoads(true, "");
    prepareCompleted.Invoke(this);
    // The handlers just run may have paused the player or changed the clip, so both conditions are
    // read afresh.
    if (_playing && _state == State::Prepared) {
        started.Invoke(this);
        ShowFrame();
    }
}

void VideoPlayer::Fail(const std::string& error) {
    // State, flag and error text are settled before the callbacks, so they see a failed player and
    // may start a new load.
    _state = State::Failed;
    _playing = false;
    _error = error;
    Log::Warning("Video player cannot play '" + _url + "': " + error);
    AnswerLoads(false, error);
    errorReceived.Invoke(this, error);
}

void VideoPlayer::ShowFrame() {
    if (!_stream || !_targetTexture) {
        return;
    }
    // When no frame is available the texture keeps the previous one.
    if (_stream->ReadFrame(_time, _frame)) {
        _targetTexture->SetPixels(_stream->Width(), _stream->Height(), std::move(_frame));
        _frame.clear();
    }
}

void VideoPlayer::Update() {
    if (!_playing || _state != State::Prepared) {
        return;
    }
    _time += Time::UnscaledDeltaTime();
    double length = _stream->Length();
    // With length 10, a step from 9.9 to 10.2 becomes 0.2 when looping, or stops at 10 otherwise.
    // A length of 0 has no end to reach.
    if (length > 0 && _time >= length) {
        if (_isLooping) {
            _time = std::fmod(_time, length);
        } else {
            _time = length;
            _playing = false;
        }
        loopPointReached.Invoke(this);
    }
    // A loopPointReached handler may have closed the clip.
    if (_stream) {
        ShowFrame();
    }
}

void VideoPlayer::Close() {
    if (_state == State::Preparing) {
        AnswerLoads(false, "Another clip was chosen before this one opened");
    }
    // Makes answers still on their way stale, including those posted for a clip that was already
    // open.
    ++_generation;
    _stream.reset();
    _state = State::Idle;
    _playing = false;
    _time = 0;
}

void VideoPlayer::OnDestroy() {
    // Cleared before Close, which would otherwise answer these callbacks with a failure while the
    // player is being destroyed.
    _pendingLoads.clear(); // dropped with the player, like its delayed calls
    Close();
}

void VideoPlayer::Reflect(Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("source", _source);
    visitor.Field("url", _url);
    visitor.Field("isLooping", _isLooping);
    visitor.Field("targetImage", _targetImage);
}

} // namespace engine::services
