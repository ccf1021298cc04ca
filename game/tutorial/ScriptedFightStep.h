#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "game/net/FightModel.h"
#include "game/net/WireTypes.h"
#include "game/net/requestdata/PetNameAndLevel.h"
#include "game/tutorial/TutorialStep.h"

namespace game::tutorial {

// A step that ends in a fight the server simulates from the player's line-up against a fixed opponent team.
// The go button starts it: the line-up goes, the transition bar runs to half while the simulation is asked
// for and to full once it has come, and the fight then plays on the battle screen with the next step left
// pending until the battle screen returns to the shop. A fight that does not come back, or comes without the
// round's end its playback needs, gives the shop back: the bar goes, the line-up shows again, the player is
// told, and the go button tries again.
class ScriptedFightStep : public TutorialStep {
public:
    // The go button.
    void OnFight();
    engine::Task<> PlayLoadingView();
    // The bar's completion: the fight plays, or nothing when no fight came.
    void Fight(const std::string& hubId);

    // The player's team as the simulation gets it: each line-up slot holding a pet, in slot order.
    static game::net::ModelList<game::net::PetNameAndLevel> PlayerTeam();

    const std::shared_ptr<game::net::FightModel>& FightModel() const { return _fightModel; }
    bool IsFighting() const { return _isFighting; }
    const std::string& FightTag() const { return _fightTag; }

    void Reflect(engine::Visitor& visitor) override;

    static constexpr float SimulationProgress = 0.5f;

protected:
    // The opponents, each at level 1.0, and the analytics tag logged when the fight starts.
    void SetFight(std::vector<std::string> opponents, std::string fightTag);
    // When the go button is pressed, before the fight is asked for.
    virtual void OnFightPressed() {}
    // When the fight starts, before it is set up.
    virtual void OnFightStarting() {}
    // When the fight starts, after the battle screen shows.
    virtual void HideHint() {}
    // When no fight came back: the step's go button and hint as they were before the press.
    virtual void OnFightFailed() {}

private:
    void GiveShopBack(const char* textKey);

    std::shared_ptr<game::net::FightModel> _fightModel;
    std::vector<std::string> _opponentTeam;
    std::string _fightTag;
    // From the press until the fight plays or has failed: a second press asks nothing.
    bool _isFighting = false;
};

MENAGERIE_TYPE(ScriptedFightStep, "game::tutorial::ScriptedFightStep", TutorialStep)

} // namespace game::tutorial
