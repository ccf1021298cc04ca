/*
 * Keeps reusable sound controllers in a free and a playing list. Getting a free controller does
 * not reserve it: the caller must follow with SetPlayingSoundController, which moves it to the
 * playing list and activates its object. Update, run regularly, moves stopped controllers back and
 * deactivates them.
 */
#include "framework/modules/sound/SoundPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace framework::modules::sound {

namespace {

void SetSourceActive(ISoundController* controller, bool active) {
    if (auto* source = controller->AudioSource()) {
        source->GetGameObject()->SetActive(active);
    }
}

} // namespace

void SoundPool::Initialize(ProvideInstance provideInstance, int maxSoundSource) {
    _provideInstance = std::move(provideInstance);
    for (int i = 0; i < maxSoundSource; ++i) {
        Spawn();
    }
}

ISoundController* SoundPool::Spawn() {
    // Without a factory, or when it returns null, both lists stay as they were.
    ISoundController* controller = _provideInstance ? _provideInstance() : nullptr;
    if (controller) {
        _freeSoundControllers.push_back(controller);
        // Room for every controller in either list, so taking one back never allocates.
        size_t total = _freeSoundControllers.size() + _playingSoundControllers.size();
        _freeSoundControllers.reserve(total);
        _playingSoundControllers.reserve(total);
    }
    return controller;
}

ISoundController* SoundPool::GetFreeSoundController(bool spawnIfNotFound) {
    if (_freeSoundControllers.empty()) {
        if (!spawnIfNotFound) {
            return nullptr;
        }
        Spawn();
    }
    // Checked again because the spawn may have failed.
    return _freeSoundControllers.empty() ? nullptr : _freeSoundControllers.front();
}

void SoundPool::SetPlayingSoundController(ISoundController* controller) {
    if (!controller) {
        return;
    }
    // Erasing and then searching makes repeated calls harmless: a controller already playing is
    // not listed twice.
    std::erase(_freeSoundControllers, controller);
    if (std::find(_playingSoundControllers.begin(), _playingSoundControllers.end(), controller) ==
        _playingSoundControllers.end()) {
        _playingSoundControllers.push_back(controller);
    }
    SetSourceActive(controller, true);
}

ISoundController* SoundPool::GetPlayingSoundController(const std::string& soundId) {
    for (ISoundController* controller : _playingSoundControllers) {
        if (controller->SoundId() == soundId) {
            return controller;
        }
    }
    return nullptr;
}

std::vector<ISoundController*> SoundPool::GetPlayingSoundControllers(const std::string& soundId) {
    std::vector<ISoundController*> found;
    for (ISoundController* controller : _playingSoundControllers) {
        if (controller->SoundId() == soundId) {
            found.push_back(controller);
        }
    }
    return found;
}

void SoundPool::Update() {
    // In place and in order, so a frame's update allocates nothing.
    size_t kept = 0;
    // Compacts the list while reading it; kept never passes the read position, so no unread entry
    // is overwritten. With A, B, C and B stopped, A stays at 0, C moves to 1, B joins the free
    // list, and the resize to 2 drops the leftover slot.
    for (ISoundController* controller : _playingSoundControllers) {
        if (controller->Istopped()) {
            _freeSoundControllers.push_back(controller);
            SetSourceActive(controller, false);
        } else {
            _playingSoundControllers[kept++] = controller;
        }
    }
    _playingSoundControllers.resize(kept);
}

void SoundPool::CleanUp() {
    for (ISoundController* controller : _freeSoundControllers) {
        controller->Free();
    }
    for (ISoundController* controller : _playingSoundControllers) {
        controller->Free();
    }
    // The pointers are dropped once their controllers are freed. The factory stays, so a later
    // request can still spawn a new controller.
    _freeSoundControllers.clear();
    _playingSoundControllers.clear();
}

} // namespace framework::modules::sound
