#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/core/ServiceLocator.h"

namespace game::ui {

class AudioManager;
class PoolingManager;
class NetworkCheck;

// The services that live for the whole run, built once in the "Loading" scene: the audio manager with its
// three sources and every clip the client plays, the object pools and the network watcher with its offline
// panel. Each keeps itself across scene loads, so they exist once for the whole run: a later build of the
// "Loading" scene (a logout loads it again) keeps the live ones instead of building a second set.
class SharedServicesPrefab {
public:
    struct Services {
        AudioManager* audio = nullptr;
        PoolingManager* pools = nullptr;
        NetworkCheck* network = nullptr;
    };
    static Services Build();

    // The live instance of a run-long service, registered again as the "default" one (a logout clears the
    // registry before it loads the start scene); none when there is none yet.
    template <class T> static T* Reuse() {
        T* found = engine::FindObjectOfType<T>(true);
        if (found) {
            framework::core::ServiceLocator::Add<T>(found, true, "default");
        }
        return found;
    }

    static AudioManager* BuildAudioManager();
    static NetworkCheck* BuildNetworkCheck();
    // Every clip name the client plays.
    static std::vector<std::string> ClipNames();

    static constexpr int NetworkPanelSortingOrder = 95;
};

} // namespace game::ui
