/*
 * Keeps the list of audio sources, drives their clocks and owns the one backend that makes them
 * heard. All of it sits in a single static State, which outlives any App. A source that registers
 * also installs the clock in the current App, whose Input phase then advances the listed sources
 * by unscaled time.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::audio {
namespace {

struct InstallGuard {};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    AudioBackendKind kind = AudioBackendKind::Null;
    std::vector<AudioSource*> sources;
    App* app = nullptr;
    // Expires when the App drops its handler, which holds the only lasting reference. A new App at
    // the same address is thus not mistaken for the old one.
    std::weak_ptr<InstallGuard> guard;
};

State& S() {
    static State state;
    return state;
}

void Install() {
    State& s = S();
    App* app = App::Current();
    if (!app || (s.app == app && !s.guard.expired())) {
        return;
    }
    auto guard = std::make_shared<InstallGuard>();
    s.app = app;
    s.guard = guard;
    app->AddPhaseHandler(TickPhase::Input, [guard] { Audio::Update(Time::UnscaledDeltaTime()); });
}

} // namespace

// Returns the kind in use afterwards, which is Null when Sdl failed to open; a later call with Sdl
// then tries again. Asking for the current kind leaves playing sources alone.
AudioBackendKind Audio::UseBackend(AudioBackendKind kind) {
    State& s = S();
    if (kind == s.kind) {
        return kind;
    }
    for (AudioSource* source : s.sources) {
        source->Stop(); // voices of the old backend do not carry over
    }
    s.backend.reset();
    s.kind = AudioBackendKind::Null;
    if (kind == AudioBackendKind::Sdl) {
        if (auto sdl = SdlAudioBackend::Open()) {
            s.backend = std::move(sdl);
            s.kind = AudioBackendKind::Sdl;
        } else {
            Log::Warning("Playing without sound");
        }
    }
    // Backend() dereferences the pointer unchecked, so it must never be left empty.
    if (!s.backend) {
        s.backend = std::make_unique<NullAudioBackend>();
    }
    return s.kind;
}

AudioBackendKind Audio::BackendKind() {
    return S().kind;
}

AudioBackend& Audio::Backend() {
    return *S().backend;
}

void Audio::Shutdown() {
    UseBackend(AudioBackendKind::Null);
}

void Audio::Update(float unscaledDelta) {
    // Advancing runs no game code, so the list cannot change meanwhile.
    for (AudioSource* source : S().sources) {
        source->Advance(unscaledDelta);
    }
}

void Audio::Register(AudioSource* source) {
    Install();
    auto& list = S().sources;
    // A source listed twice would advance at double speed.
    if (std::find(list.begin(), list.end(), source) == list.end()) {
        list.push_back(source);
    }
}

void Audio::Unregister(AudioSource* source) {
    std::erase(S().sources, source);
}

} // namespace engine::audio
