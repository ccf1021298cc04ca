#pragma once

#include <memory>

#include "framework/modules/mission/IMissionManager.h"

namespace framework::modules::mission {

// Tracks missions by id. It knows no mission rules: each event goes to the handler registered for
// exactly its type, which is offered every progress of its progress type.
class MissionManager : public IMissionManager {
public:
    MissionManager();

    ProgressCallback& OnProgressUpdated() override { return _onProgressUpdated; }
    ProgressCallback& OnCompleted() override { return _onCompleted; }
    const MissionHandlerMap& Handlers() const override { return _handlers; }
    const std::shared_ptr<MissionProgressMap>& UserProgressMap() const override { return _userProgresses; }
    // None stands for an empty map.
    void SetUserProgressMap(std::shared_ptr<MissionProgressMap> map) override;
    const std::shared_ptr<IMissionConfigDatabase>& ConfigDatabase() const override { return _configDatabase; }
    void SetConfigDatabase(std::shared_ptr<IMissionConfigDatabase> database) override {
        _configDatabase = std::move(database);
    }

    // Links every progress to its record of the table, then keeps the table.
    void Initialize(std::shared_ptr<IMissionConfigDatabase> database) override;
    // The first handler of an event type stays.
    void AddHandler(std::shared_ptr<IMissionHandler> handler) override;
    std::shared_ptr<IUserMissionProgress> AddMission(const std::shared_ptr<MissionConfig>& config) override;
    // None, with a logged error, for a taken id or a config kind that no handler serves.
    std::shared_ptr<IUserMissionProgress> AddMission(const std::string& missionId,
                                                     const std::shared_ptr<MissionConfig>& config) override;
    // Works on a snapshot, so the callbacks may add or remove missions.
    void ReportProgress(const IMissionUpdateEvent& updateEvent) override;
    void RemoveMission(const std::string& missionId) override;
    void RemoveMissionsByState(MissionState state) override;
    void RemoveMissionsByType(const MissionType& type) override;
    void Clear() override;
    std::shared_ptr<IUserMissionProgress> GetUserMissionProgress(const std::string& missionId) const override;
    MissionProgressList GetAllMissionProgressByType(const MissionType& type) const override;
    MissionProgressList GetAllMissionProgressByState(MissionState state) const override;
    MissionProgressList GetMissions(const MissionType& type, MissionState state) const override;

private:
    static bool IsOfType(const IUserMissionProgress& progress, const MissionType& type);
    template <class Keep> void KeepOnly(Keep keep);

    MissionHandlerMap _handlers;
    std::shared_ptr<MissionProgressMap> _userProgresses;
    std::shared_ptr<IMissionConfigDatabase> _configDatabase;
    ProgressCallback _onProgressUpdated;
    ProgressCallback _onCompleted;
};

} // namespace framework::modules::mission
