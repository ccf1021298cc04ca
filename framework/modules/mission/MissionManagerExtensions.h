#pragma once

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::mission {

class IMissionManager;

// Loads and saves the mission progress of the current profile.
class MissionManagerExtensions {
public:
    // Links the profile record to the manager's live map and writes it.
    static bool Save(IMissionManager& missionManager, core::IPersistentStorage& storage);
    // The manager works on the profile record's map from now on (an empty one on a fresh profile).
    static void Load(IMissionManager& missionManager, core::IPersistentStorage& storage);
};

} // namespace framework::modules::mission
