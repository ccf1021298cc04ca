/*
 * Keeps one process-wide list of tweens and drives it from the current App's Tweens phase.
 * Registering a tween installs the phase handler when needed and appends to the list; Update then
 * steps the live entries it found at its start and compacts the list afterwards. Dead or nested
 * entries can stay listed until that compaction, so the queries filter through Live. Kills work on
 * copies of the list, because callbacks may register or kill tweens while the loop runs.
 */
#include "engine/tween/TweenManager.h"

#include <exception>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {
namespace {

// Lives inside the App's phase handler: when the App goes, so do the tweens of its world.
struct InstallGuard {
    ~InstallGuard();
};

struct Registry {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens; // top-level, in creation order
    bool updating = false;
    App* app = nullptr;
    // Expires once the handler holding the guard is destroyed, which tells a new App from an old
    // one even at the same address.
    std::weak_ptr<InstallGuard> guard;
    uint64_t seed = 0x9E3779B97F4A7C15ull;
};

Registry& State() {
    static Registry registry;
    return registry;
}

InstallGuard::~InstallGuard() {
    TweenManager::Clear();
}

long long CurrentFrame() {
    Runtime* rt = Runtime::TryGet();
    return rt ? rt->frameCount : -1;
}

bool Live(const detail::TweenCore& c) {
    return !c.dead && !c.nested;
}

std::vector<std::shared_ptr<detail::TweenCore>> Matching(const Object* target) {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    if (!target) {
        return out;
    }
    for (auto& c : State().tweens) {
        if (Live(*c) && c->targetKey == target) {
            out.push_back(c);
        }
    }
    return out;
}

// Runs after the update loop, since erasing during it would shift the indices still to be visited.
void Compact() {
    auto& tweens = State().tweens;
    std::erase_if(tweens, [](const std::shared_ptr<detail::TweenCore>& c) {
        if (c->dead) {
            c->Release();
            return true;
        }
        return c->nested; // now owned by its sequence
    });
}

} // namespace

void TweenManager::Install() {
    Registry& s = State();
    App* app = App::Current();
    if (!app || (s.app == app && !s.guard.expired())) {
        return;
    }
    // After this function returns, only the handler's capture keeps the guard alive, so destroying
    // the handler clears the tweens.
    auto guard = std::make_shared<InstallGuard>();
    s.app = app;
    s.guard = guard;
    app->AddPhaseHandler(TickPhase::Tweens,
                         [guard] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void TweenManager::Register(const std::shared_ptr<detail::TweenCore>& core) {
    Install();
    core->createdFrame = CurrentFrame();
    State().tweens.push_back(core);
}

// The state starts from a fixed constant, so the same order of calls gives the same seeds in every
// run.
uint64_t TweenManager::NextSeed() {
    // splitmix64 step
    uint64_t z = (State().seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Registry& s = State();
    if (s.updating) {
        return;
    }
    s.updating = true;
    long long frame = CurrentFrame();
    size_t count = s.tweens.size(); // tweens made during this update wait for the next one
    // The second bound matters when a callback calls Clear and the list shrinks below count.
    for (size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        // This copy keeps the tween alive if its own callback clears the list.
        std::shared_ptr<detail::TweenCore> core = s.tweens[i];
        if (!Live(*core)) {
            continue;
        }
        try {
            core->Update(core->unscaled ? unscaledDelta : scaledDelta, frame);
        } catch (const std::exception& e) {
            // A getter or setter threw: the tween cannot go on.
            Log::Exception(e);
            core->KillSilently();
        } catch (...) {
            Log::Exception("Unknown exception in a tween");
            core->KillSilently();
        }
    }
    s.updating = false;
    Compact();
}

int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    for (auto& c : Matching(target)) {
        // The callback of an earlier kill may have killed this one already; it is then not
        // counted.
        if (Live(*c)) {
            c->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::Complete(const Object* target) {
    return Kill(target, true);
}

bool TweenManager::IsTweening(const Object* target) {
    for (auto& c : Matching(target)) {
        if (!c->TargetGone()) {
            return true;
        }
    }
    return false;
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> snapshot;
    for (auto& c : State().tweens) {
        if (Live(*c)) {
            snapshot.push_back(c);
        }
    }
    int n = 0;
    for (auto& c : snapshot) {
        if (Live(*c)) {
            c->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& c : State().tweens) {
        n += Live(*c) ? 1 : 0;
    }
    return n;
}

void TweenManager::Clear() {
    Registry& s = State();
    // Emptying the list first means that code run by the releases below sees no old entries, and a
    // tween it registers is not dropped.
    auto dropped = std::move(s.tweens);
    s.tweens.clear();
    for (auto& c : dropped) {
        c->KillSilently();
        c->Release();
    }
}

} // namespace engine::tween
