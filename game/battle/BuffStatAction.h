#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/battle/EventHandler.h"
#include "game/net/Models/TurnMember.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {

class ActionDetail;
class ShakeScaleAnim;
class ThrowObjectAnim;

// "BuffStat": a projectile for the receiver's tag flies from the sender to every receiving pet, which then
// shows its new health and attack. The shop form also reaches deck cards and never completes.
class BuffStatAction : public engine::Component {
public:
    void BuffForBattle(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);
    void BuffForShop(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete);

    engine::GameObject* GetObjBuff(const std::string& petTag, const engine::Vector2& startPos);
    void PoolObjectByType(const std::string& petTag, engine::GameObject* buffObj);
    // The pool of the projectile for a tag: the tag trimmed and lower-cased picks dog, cat, rat, monkey or
    // pig, anything else the normal one.
    static const std::string& PoolKeyForTag(const std::string& petTag);
    engine::Vector3 GetPetPosition(const std::shared_ptr<game::net::Models::TurnMember>& memberData);
    std::shared_ptr<game::shop::GameplayModel::PetModel>
    GetPetModel(const std::shared_ptr<game::net::Models::TurnMember>& memberData);

    struct Parts {
        float startOffsetY = 0.8f;
        ShakeScaleAnim* shakeScaleAnim = nullptr;
        ThrowObjectAnim* throwObjectAnim = nullptr;
        engine::GameObject* buffNormalObject = nullptr;
        engine::GameObject* buffForDogObject = nullptr;
        engine::GameObject* buffForCatObject = nullptr;
        engine::GameObject* buffForRatObject = nullptr;
        engine::GameObject* buffForMonkeyObject = nullptr;
        engine::GameObject* buffForPigObject = nullptr;
    };
    void SetParts(const Parts& parts);
    void Reflect(engine::Visitor& visitor) override;

private:
    engine::GameObject* TemplateForTag(const std::string& petTag) const;

    float _startOffsetY = 0.8f;
    engine::Ref<ShakeScaleAnim> _shakeScaleAnim;
    engine::Ref<ThrowObjectAnim> _throwObjectAnim;
    engine::Ref<engine::GameObject> _buffNormalObject;
    engine::Ref<engine::GameObject> _buffForDogObject;
    engine::Ref<engine::GameObject> _buffForCatObject;
    engine::Ref<engine::GameObject> _buffForRatObject;
    engine::Ref<engine::GameObject> _buffForMonkeyObject;
    engine::Ref<engine::GameObject> _buffForPigObject;
};

MENAGERIE_TYPE(BuffStatAction, "game::battle::BuffStatAction", engine::Component)

} // namespace game::battle
