#pragma once

#include <memory>

#include "game/net/responses/GameConfigModel.h"

namespace game::net {

class EnergySystemInitializer;

// What the session and the energy system need of the game data holder (GameManager, registered also under
// this interface as "default"), so this module does not depend on the shop module that holds it.
class IGameDataHolder {
public:
    virtual ~IGameDataHolder() = default;
    virtual void SetGameConfig(const GameConfigModel& model) = 0;
    // The energy start-up step whose tuning values the energy system reads; none when there is none.
    virtual std::shared_ptr<EnergySystemInitializer> EnergySystemConfig() const = 0;
};

} // namespace game::net
