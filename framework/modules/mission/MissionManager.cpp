/*
 * Runs missions by matching runtime types. AddMission picks a handler by the config's type and
 * lets it create the progress; ReportProgress picks one by the event's type and offers it the
 * progresses of its progress type. The rules and state changes after creation are left to the
 * handlers, while the manager stores progresses and raises the events. All methods share one
 * progress map, which is never null and may also be held by the profile record.
 */
#include "framework/modules/mission/MissionManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/modules/mission/IMissionConfigDatabase.h"
#include "framework/modules/mission/MissionConfig.h"
#include "framework/modules/mission/MissionType.h"

namespace framework::modules::mission {
namespace {

// The registered full name, else the compiler's name made readable.
std::string FullName(std::type_index type) {
    if (engine::Type registered = engine::Type::FromIndex(type)) {
        return registered.FullName();
    }
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The demangled name is a malloc buffer owned by the caller, freed once copied into the
    // string; on failure it is null, which free accepts.
    std::free(readable);
    return name;
}

} // namespace

MissionManager::MissionManager() : _userProgresses(std::make_shared<MissionProgressMap>()) {}

void MissionManager::SetUserProgressMap(std::shared_ptr<MissionProgressMap> map) {
    // Replacing none with an empty map keeps the pointer non-null, which the other methods rely on
    // when they dereference it unchecked.
    _userProgresses = map ? std::move(map) : std::make_shared<MissionProgressMap>();
}

// Progress is saved with a config id, not the config, so the link is renewed here. A null database
// clears every link.
void MissionManager::Initialize(std::shared_ptr<IMissionConfigDatabase> database) {
    for (auto& [id, progress] : *_userProgresses) {
        if (progress) {
            progress->SetConfig(database ? database->GetRecord(progress->ConfigId()) : nullptr);
        }
    }
    _configDatabase = std::move(database);
}

void MissionManager::AddHandler(std::shared_ptr<IMissionHandler> handler) {
    if (!handler) {
        return;
    }
    // The key is read before the handler is moved into the map.
    std::type_index type = handler->UpdateType();
    if (_handlers.Contains(type)) {
        engine::Log::Error("Mission Handler already exist : " + FullName(type) + "!!!");
        return;
    }
    _handlers.TryAdd(type, std::move(handler));
}

std::shared_ptr<IUserMissionProgress>
MissionManager::AddMission(const std::shared_ptr<MissionConfig>& config) {
    if (!config) {
        return nullptr;
    }
    return AddMission(config->Id(), config);
}

std::shared_ptr<IUserMissionProgress>
MissionManager::AddMission(const std::string& missionId, const std::shared_ptr<MissionConfig>& config) {
    if (_userProgresses->Contains(missionId)) {
        engine::Log::Error("Mission with Id " + missionId + " already exist!!!");
        return nullptr;
    }
    if (!config) {
        return nullptr;
    }
    // Dereferencing gives the object's concrete type. The match is exact: a class derived from a
    // handler's config type is not served by that handler.
    std::type_index configType = typeid(*config);
    std::shared_ptr<IMissionHandler> handler;
    // Handlers are keyed by event type, so finding one by config type takes a walk over the map;
    // the first match wins.
    for (const auto& [type, candidate] : _handlers) {
        if (candidate->ConfigType() == configType) {
            handler = candidate;
            break;
        }
    }
    if (!handler) {
        engine::Log::Error("Handler for " + FullName(configType) + " isnt exist!!!");
        return nullptr;
    }
    std::shared_ptr<IUserMissionProgress> progress = handler->CreateUserProgress();
    if (!progress) {
        return nullptr;
    }
    progress->SetId(missionId);
    // Stored beside the mission id, since the two may differ; Initialize looks the record up by
    // this one.
    progress->SetConfigId(config->Id());
    progress->SetConfig(config);
    progress->SetProgress(0);
    progress->SetState(MissionState::NotStarted);
    _userProgresses->TryAdd(progress->Id(), progress);
    return progress;
}

void MissionManager::ReportProgress(const IMissionUpdateEvent& updateEvent) {
    // Uses the event's concrete type, and an event with no handler is dropped without a log entry.
    const std::shared_ptr<IMissionHandler>* found = _handlers.TryGet(typeid(updateEvent));
    if (!found) {
        return;
    }
    std::shared_ptr<IMissionHandler> handler = *found; // the callbacks may change the handler map
    std::type_index progressType = handler->UserProgressType();
    // Holding shared pointers keeps each progress alive through the loop. If the callback for A
    // removes B, B is still handled and reported this time; a mission added meanwhile waits for
    // the next event.
    MissionProgressList offered;
    for (const auto& [id, progress] : *_userProgresses) {
        if (progress && std::type_index(typeid(*progress)) == progressType) {
            offered.push_back(progress);
        }
    }
    for (const auto& progress : offered) {
        handler->HandleEvent(updateEvent, *progress);
        // Raised after every handler call, whether or not the handler changed anything.
        _onProgressUpdated.Invoke(progress);
        if (progress->State() == MissionState::Completed) {
            _onCompleted.Invoke(progress);
        }
    }
}

void MissionManager::RemoveMission(const std::string& missionId) {
    _userProgresses->Remove(missionId);
}

// Keeps the order of the survivors and drops null entries. It swaps in a new map object, so a
// profile record holding the former one sees the removal only after MissionManagerExtensions::Save
// links it again. RemoveMission and Clear change the shared map in place.
template <class Keep> void MissionManager::KeepOnly(Keep keep) {
    auto remaining = std::make_shared<MissionProgressMap>();
    for (const auto& [id, progress] : *_userProgresses) {
        if (progress && keep(*progress)) {
            remaining->TryAdd(progress->Id(), progress);
        }
    }
    _userProgresses = std::move(remaining);
}

void MissionManager::RemoveMissionsByState(MissionState state) {
    KeepOnly([state](const IUserMissionProgress& progress) { return progress.State() != state; });
}

void MissionManager::RemoveMissionsByType(const MissionType& type) {
    KeepOnly([&type](const IUserMissionProgress& progress) { return !IsOfType(progress, type); });
}

void MissionManager::Clear() {
    _userProgresses->clear();
}

std::shared_ptr<IUserMissionProgress>
MissionManager::GetUserMissionProgress(const std::string& missionId) const {
    const auto* found = _userProgresses->TryGet(missionId);
    return found ? *found : nullptr;
}

MissionProgressList MissionManager::GetAllMissionProgressByType(const MissionType& type) const {
    MissionProgressList result;
    for (const auto& [id, progress] : *_userProgresses) {
        if (progress && IsOfType(*progress, type)) {
            result.push_back(progress);
        }
    }
    return result;
}

MissionProgressList MissionManager::GetAllMissionProgressByState(MissionState state) const {
    MissionProgressList result;
    for (const auto& [id, progress] : *_userProgresses) {
        if (progress && progress->State() == state) {
            result.push_back(progress);
        }
    }
    return result;
}

MissionProgressList MissionManager::GetMissions(const MissionType& type, MissionState state) const {
    MissionProgressList result;
    for (const auto& [id, progress] : *_userProgresses) {
        if (progress && progress->State() == state && IsOfType(*progress, type)) {
            result.push_back(progress);
        }
    }
    return result;
}

// A progress without a linked config belongs to no type: type queries leave it out and
// RemoveMissionsByType keeps it.
bool MissionManager::IsOfType(const IUserMissionProgress& progress, const MissionType& type) {
    std::shared_ptr<MissionConfig> config = progress.Config();
    return config && config->missionType == type.Name();
}

} // namespace framework::modules::mission
