#pragma once

#include <string>
#include <vector>

namespace game::ui {

class AudioManager;
class PoolingManager;
class NetworkCheck;

// The services that live for the whole run, built once in the "Loading" scene: the audio manager with its
// three sources and every clip the client plays, the object pools and the network watcher with its offline
// panel. Each keeps itself across scene loads.
class SharedServicesPrefab {
public:
    struct Services {
        AudioManager* audio = nullptr;
        PoolingManager* pools = nullptr;
        NetworkCheck* network = nullptr;
    };
    static Services Build();

    static AudioManager* BuildAudioManager();
    static NetworkCheck* BuildNetworkCheck();
    // Every clip name the client plays.
    static std::vector<std::string> ClipNames();

    static constexpr int NetworkPanelSortingOrder = 95;
};

} // namespace game::ui
