#pragma once

namespace framework::core {
class IPersistentStorage;
}

namespace framework::modules::actor {

class IActor;

// Saves and loads an actor's inventory and equipment ("default" components) in the profile.
class CasualActorExtensions {
public:
    // Writes what the actor holds into its profile entry and saves the record. A part the actor
    // lacks is left as it was saved before. After a save the entry's items are the inventory's live
    // map. False when the storage wrote nothing.
    static bool Save(IActor& actor, core::IPersistentStorage& storage);
    // True when the profile held the actor: its inventory and equipment are then replaced by the
    // saved ones (the inventory still needs its item table).
    static bool Load(IActor& actor, core::IPersistentStorage& storage);
};

} // namespace framework::modules::actor
