/*
 * Declares the mission service: handlers are kept by the event type they consume, progresses by
 * mission id. A mission can be added once a handler for its config's kind is present, because that
 * handler creates the progress. Reported events then move the progresses through the handlers, and
 * the two events tell listeners the outcome. Saved progress has to be set before Initialize, which
 * links only the map held at that moment.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "framework/modules/mission/IMissionHandler.h"
#include "framework/modules/mission/IMissionUpdateEvent.h"
#include "framework/modules/mission/MissionProgressMap.h"
#include "framework/modules/mission/MissionState.h"

namespace framework::modules::mission {

class IMissionConfigDatabase;
class MissionConfig;
class MissionType;

using MissionHandlerMap = engine::OrderedMap<std::type_index, std::shared_ptr<IMissionHandler>>;
using MissionProgressList = std::vector<std::shared_ptr<IUserMissionProgress>>;

// The player's mission progress, moved by the handlers of the reported events.
class IMissionManager {
public:
    using ProgressCallback = engine::Event<const std::shared_ptr<IUserMissionProgress>&>;

    virtual ~IMissionManager() = default;
    virtual ProgressCallback& OnProgressUpdated() = 0;
    // Follows OnProgressUpdated for the same progress when its state reads Completed after the
    // handler ran.
    virtual ProgressCallback& OnCompleted() = 0;
    virtual const MissionHandlerMap& Handlers() const = 0;
    // The live map; writing replaces the map object.
    virtual const std::shared_ptr<MissionProgressMap>& UserProgressMap() const = 0;
    virtual void SetUserProgressMap(std::shared_ptr<MissionProgressMap> map) = 0;
    virtual const std::shared_ptr<IMissionConfigDatabase>& ConfigDatabase() const = 0;
    // In MissionManager this swaps the table alone; progresses keep the configs they are linked
    // to, unlike with Initialize.
    virtual void SetConfigDatabase(std::shared_ptr<IMissionConfigDatabase> database) = 0;
    virtual void Initialize(std::shared_ptr<IMissionConfigDatabase> database) = 0;
    virtual void AddHandler(std::shared_ptr<IMissionHandler> handler) = 0;
    virtual std::shared_ptr<IUserMissionProgress>
    AddMission(const std::shared_ptr<MissionConfig>& config) = 0;
    // Lets the mission id differ from the config's id, so missions "a" and "b" can both run on one
    // config.
    virtual std::shared_ptr<IUserMissionProgress>
    AddMission(const std::string& missionId, const std::shared_ptr<MissionConfig>& config) = 0;
    virtual void ReportProgress(const IMissionUpdateEvent& updateEvent) = 0;
    virtual void RemoveMission(const std::string& missionId) = 0;
    virtual void RemoveMissionsByState(MissionState state) = 0;
    virtual void RemoveMissionsByType(const MissionType& type) = 0;
    virtual void Clear() = 0;
    virtual std::shared_ptr<IUserMissionProgress>
    GetUserMissionProgress(const std::string& missionId) const = 0;
    virtual MissionProgressList GetAllMissionProgressByType(const MissionType& type) const = 0;
    virtual MissionProgressList GetAllMissionProgressByState(MissionState state) const = 0;
    virtual MissionProgressList GetMissions(const MissionType& type, MissionState state) const = 0;
};

} // namespace framework::modules::mission
