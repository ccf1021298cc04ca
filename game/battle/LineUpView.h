#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Type.h"
#include "engine/tween/Tween.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {

class PetView;

// One team on the battle board: a figure per pet of its formation, the entry walk onto the board, summoned
// and resurrected pets, the team's hops and the look-up of figures by pet id. The own team stands on the
// left, the opponent on the right.
class LineUpView : public engine::Component {
public:
    using StartMoveCompleted = engine::Event<>;

    void InitData(const std::vector<std::shared_ptr<game::shop::GameplayModel::PetModel>>& data,
                  bool isRight);
    PetView* AddPet(std::shared_ptr<game::shop::GameplayModel::PetModel> newPetModel);
    // The figure brought back at its slot, or none when no figure has that pet id.
    PetView* ResurrectPet(const std::string& petId, int formationOder, int health, int power);
    PetView* GetPetView(const std::string& petId) const;
    void JumpAllTeam(PetView* ignoreView);
    void RemovePet(const std::string& petId);
    void ReSortIndex(int fromIndex);
    void ResetData();

    const std::vector<engine::Ref<PetView>>& PetViews() const { return _petViews; }
    bool IsRightSide() const { return _isRightSide; }

    // Raised when the entry walk has arrived.
    StartMoveCompleted OnStartMoveComplete;

    struct Tuning {
        float delayTime = 0.2f;
        float duringTime = 1.0f;
        float offsetMargin = 1.2f;
        float timeSpace = 0.1f;
        int jumpPower = 1;
        int numJump = 5;
        float timeJumpWalk = 0.2f;
    };
    void SetTemplate(PetView* viewTemplate) { _viewTemplate = viewTemplate; }
    void SetTuning(const Tuning& tuning);
    const Tuning& GetTuning() const { return _tuning; }

    void Start() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Routine StartMoveAnimation(float delayTime);
    PetView* CreateFigure(std::shared_ptr<game::shop::GameplayModel::PetModel> model);

    engine::Ref<PetView> _viewTemplate;
    Tuning _tuning;
    std::vector<engine::Ref<PetView>> _petViews;
    bool _isRightSide = false;
    engine::Vector2 _oldPosition;
    bool _hasOldPosition = false;
    std::vector<StartMoveCompleted::Token> _figureTokens;
    engine::RoutineHandle _walkRoutine;
    engine::tween::Tween _walkTween;
};

MENAGERIE_TYPE(LineUpView, "game::battle::LineUpView", engine::Component)

} // namespace game::battle
