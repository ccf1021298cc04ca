/*
 * Sends a stat buff from one pet to its receivers as thrown projectiles and updates each receiver
 * when its projectile lands. Both entry points follow the same path: find the start point, read
 * the receiver's tag, take a projectile from the pool for that tag, throw it, then refresh the
 * target in the landing callback. The battle form gathers its flights in one sequence and reports
 * completion when they end. The shop form throws each one independently and looks its receivers up
 * on the shop board. Pool key and template both derive from the tag, so taking and returning must
 * use the same tag.
 */
#include "game/battle/BuffStatAction.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/battle/ActionCompletion.h"
#include "game/battle/ActionDetail.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTargets.h"
#include "game/battle/IShopBoard.h"
#include "game/battle/PetView.h"
#include "game/battle/ShakeScaleAnim.h"
#include "game/battle/ThrowObjectAnim.h"
#include "game/ui/GameConstant.h"

namespace game::battle {

namespace tw = engine::tween;
using game::net::Models::TurnMember;
using game::ui::GameConstant;

namespace {
// Makes tags comparable: " Dog\n" becomes "dog", while spaces inside the tag stay. A blank tag
// must return early, because substr would throw when given npos as its start.
std::string NormalTag(const std::string& tag) {
    size_t first = tag.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    size_t last = tag.find_last_not_of(" \t\r\n");
    std::string out = tag.substr(first, last - first + 1);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A missing model, resource or tag all give an empty string, which PoolKeyForTag sends to the
// normal projectile, so a pet without a tag still gets its effect.
std::string TagOf(const std::shared_ptr<game::shop::GameplayModel::PetModel>& model) {
    return model && model->PetModelRes() ? model->PetModelRes()->PetTag.value_or("") : std::string();
}

IShopBoard* ShopBoard() {
    BattleManager* battle = BattleManager::Instance();
    return battle ? battle->ShopBoard() : nullptr;
}
} // namespace

void BuffStatAction::SetParts(const Parts& p) {
    _startOffsetY = p.startOffsetY;
    _shakeScaleAnim = p.shakeScaleAnim;
    _throwObjectAnim = p.throwObjectAnim;
    _buffNormalObject = p.buffNormalObject;
    _buffForDogObject = p.buffForDogObject;
    _buffForCatObject = p.buffForCatObject;
    _buffForRatObject = p.buffForRatObject;
    _buffForMonkeyObject = p.buffForMonkeyObject;
    _buffForPigObject = p.buffForPigObject;
}

// Returns references to the shared constants, never to the local tag, so callers may keep the
// result. A new kind of pet needs a branch here and one in TemplateForTag.
const std::string& BuffStatAction::PoolKeyForTag(const std::string& petTag) {
    const std::string tag = NormalTag(petTag);
    if (tag == "dog") {
        return GameConstant::P_BUFF_STAT_OBJ_DOG;
    }
    if (tag == "cat") {
        return GameConstant::P_BUFF_STAT_OBJ_CAT;
    }
    if (tag == "rat") {
        return GameConstant::P_BUFF_STAT_OBJ_RAT;
    }
    if (tag == "monkey") {
        return GameConstant::P_BUFF_STAT_OBJ_MONKEY;
    }
    if (tag == "pig") {
        return GameConstant::P_BUFF_STAT_OBJ_PIG;
    }
    return GameConstant::P_BUFF_STAT_OBJ;
}

// Chooses by pool key instead of by tag, so the normalising happens in one place and a template
// cannot end up in another kind's pool. A key without a branch falls through to the normal object.
engine::GameObject* BuffStatAction::TemplateForTag(const std::string& petTag) const {
    const std::string& key = PoolKeyForTag(petTag);
    if (key == GameConstant::P_BUFF_STAT_OBJ_DOG) {
        return _buffForDogObject.Get();
    }
    if (key == GameConstant::P_BUFF_STAT_OBJ_CAT) {
        return _buffForCatObject.Get();
    }
    if (key == GameConstant::P_BUFF_STAT_OBJ_RAT) {
        return _buffForRatObject.Get();
    }
    if (key == GameConstant::P_BUFF_STAT_OBJ_MONKEY) {
        return _buffForMonkeyObject.Get();
    }
    if (key == GameConstant::P_BUFF_STAT_OBJ_PIG) {
        return _buffForPigObject.Get();
    }
    return _buffNormalObject.Get();
}

// The start is two-dimensional, so the projectile begins at z 0. Callers in this class skip the
// target when the result is null.
engine::GameObject* BuffStatAction::GetObjBuff(const std::string& petTag, const engine::Vector2& startPos) {
    return BattleEffects::Take(PoolKeyForTag(petTag), TemplateForTag(petTag), {startPos.x, startPos.y, 0});
}

// The tag must lead to the same key that GetObjBuff used. "Dog" and " dog " are interchangeable,
// but a different kind would put the object in the wrong pool.
void BuffStatAction::PoolObjectByType(const std::string& petTag, engine::GameObject* buffObj) {
    BattleEffects::GiveBack(PoolKeyForTag(petTag), buffObj);
}

// The completion is made first so that the early exit and the normal end report through the same
// object.
void BuffStatAction::BuffForBattle(std::shared_ptr<ActionDetail> actionDetail, EventHandler onComplete) {
    auto completion = ActionCompletion::Make(this, actionDetail, std::move(onComplete));
    engine::Vector2 start;
    // Everything below relies on this gate: the detail is dereferenced and start is read without
    // another test.
    if (!BattleEffects::BeginThrow(actionDetail, _startOffsetY, "effect_buff_throw", start)) {
        completion->Complete();
        return;
    }
    engine::Ref<BuffStatAction> self(this);
    tw::Sequence flights = tw::Sequence::Create();
    for (const BattleTarget& target : BattleTargets::Find(*actionDetail)) {
        const std::string tag = TagOf(target.view->PetModel());
        engine::GameObject* projectile = GetObjBuff(tag, start);
        if (!projectile) {
            continue;
        }
        engine::Ref<PetView> view = target.view;
        auto member = target.member;
        // The callback runs later, so it holds Refs and tests them again in case the action or the
        // pet has gone by then. The member is held too, and its remaining health and power are
        // read on landing, not at launch.
        auto land = completion->Guard([self, view, member] {
            if (!self || !view) {
                return;
            }
            view->ShowStatusInfo(GameConstant::BUFF_EFFECT_ACTIVE, nullptr);
            if (self->_shakeScaleAnim) {
                self->_shakeScaleAnim->Play(view->MainAvatarTrans());
            }
            view->SetHealth(member->RemainingHealth);
            view->SetPower(member->RemainingPower);
        });
        // Inserting every flight at time 0 makes them run side by side, so the sequence lasts as
        // long as the longest flight, not their sum. The key must be the one the projectile was
        // taken with.
        flights.Insert(0, BattleEffects::Throw(_throwObjectAnim.Get(), PoolKeyForTag(tag), projectile,
                                               view->GetTransform()->Position(), land));
    }
    // The hit sound belongs to the whole sequence, so three receivers still give one sound.
    flights.OnComplete(completion->Guard([completion] {
        BattleEffects::PlayAudio("effect_buff_hit");
        completion->Complete();
    }));
}

// The handler is unnamed and never called, so a caller cannot wait for the shop form through it.
void BuffStatAction::BuffForShop(std::shared_ptr<ActionDetail> actionDetail, EventHandler) {
    if (!actionDetail) {
        return;
    }
    IShopBoard* shop = ShopBoard();
    engine::Vector3 slot;
    if (!shop || !actionDetail->Sender ||
        !shop->GetSlotPosition(actionDetail->Sender->FormationOrder, slot)) {
        // Without a board, a sender or a known slot the throw starts from the origin, whatever a
        // failed lookup left in slot. With a slot at (2, 1) and an offset of 0.8 the start is (2,
        // 1.8).
        slot = engine::Vector3::Zero();
    }
    engine::Vector2 start(slot.x, slot.y + _startOffsetY);
    BattleEffects::PlayAudio("effect_buff_throw");
    // Tested after the sound, so the throw is heard even when there is no board or no recipient
    // list.
    if (!shop || !actionDetail->Recipients) {
        return;
    }
    engine::Ref<BuffStatAction> self(this);
    for (const auto& member : *actionDetail->Recipients) {
        if (!member) {
            continue;
        }
        const std::string petId = member->PetId.value_or("");
        // Looks up the same card or pet as the branches below. Its fallback positions never reach
        // a throw, since a receiver that is not found is skipped.
        engine::Vector3 at = GetPetPosition(member);
        // Team index 2 selects the shop's cards by pet id; any other index selects the line-up.
        if (member->TeamIndex == 2) {
            IShopCard* card = shop->GetPetCard(petId);
            if (!card) {
                continue;
            }
            const std::string tag = TagOf(card->CardPetModel());
            engine::GameObject* projectile = GetObjBuff(tag, start);
            if (!projectile) {
                continue;
            }
            engine::Ref<IShopCard> cardRef(card);
            // Captures only the card and the member, because this landing uses nothing of the
            // action itself.
            BattleEffects::Throw(_throwObjectAnim.Get(), PoolKeyForTag(tag), projectile, {at.x, at.y, 0},
                                 [cardRef, member] {
                                     if (!cardRef) {
                                         return;
                                     }
                                     cardRef->ShakeScaleAnim();
                                     auto model = cardRef->CardPetModel();
                                     if (model && model->PetModelRes()) {
                                         // The new stats go into the card's model before it is
                                         // reassigned and the view reloaded, so both steps work on
                                         // the new values. The reload runs even when the card has
                                         // no model.
                                         model->PetModelRes()->AttackPower = member->RemainingPower;
                                         model->PetModelRes()->Health = member->RemainingHealth;
                                         model->ReAsignPetModelRes(model->PetModelRes());
                                     }
                                     cardRef->ReloadView(true);
                                 });
            continue;
        }
        PetView* view = shop->GetLineUpPet(petId);
        if (!view) {
            continue;
        }
        const std::string tag = TagOf(view->PetModel());
        engine::GameObject* projectile = GetObjBuff(tag, start);
        if (!projectile) {
            continue;
        }
        engine::Ref<PetView> viewRef(view);
        BattleEffects::Throw(_throwObjectAnim.Get(), PoolKeyForTag(tag), projectile, at,
                             [self, viewRef, member] {
                                 if (!self || !viewRef) {
                                     return;
                                 }
                                 viewRef->ShowStatusInfo(GameConstant::BUFF_EFFECT_ACTIVE, nullptr);
                                 if (self->_shakeScaleAnim) {
                                     self->_shakeScaleAnim->Play(viewRef->GetTransform());
                                 }
                                 viewRef->SetHealth(member->RemainingHealth);
                                 viewRef->SetPower(member->RemainingPower);
                             });
    }
}

// Follows the same card or line-up choice as the shop throw. Zero doubles as the "not found"
// answer, so a caller cannot tell it from a real position at the origin.
engine::Vector3 BuffStatAction::GetPetPosition(const std::shared_ptr<TurnMember>& memberData) {
    IShopBoard* shop = ShopBoard();
    if (!shop || !memberData) {
        return engine::Vector3::Zero();
    }
    const std::string petId = memberData->PetId.value_or("");
    if (memberData->TeamIndex == 2) {
        IShopCard* card = shop->GetPetCard(petId);
        return card ? card->CardPosition() : engine::Vector3::Zero();
    }
    if (PetView* view = shop->GetLineUpPet(petId)) {
        return view->GetTransform()->Position();
    }
    // A line-up member with no figure still has a place: the slot of its formation order.
    engine::Vector3 slot;
    return shop->GetSlotPosition(memberData->FormationOrder, slot) ? slot : engine::Vector3::Zero();
}

// Uses the same lookup as GetPetPosition, but a formation slot has no model, so a missing figure
// gives null.
std::shared_ptr<game::shop::GameplayModel::PetModel>
BuffStatAction::GetPetModel(const std::shared_ptr<TurnMember>& memberData) {
    IShopBoard* shop = ShopBoard();
    if (!shop || !memberData) {
        return nullptr;
    }
    const std::string petId = memberData->PetId.value_or("");
    if (memberData->TeamIndex == 2) {
        IShopCard* card = shop->GetPetCard(petId);
        return card ? card->CardPetModel() : nullptr;
    }
    PetView* view = shop->GetLineUpPet(petId);
    return view ? view->PetModel() : nullptr;
}

// A part added to SetParts needs a line here as well, or visitors will not see it.
void BuffStatAction::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_startOffsetY", _startOffsetY);
    visitor.Field("_shakeScaleAnim", _shakeScaleAnim);
    visitor.Field("_throwObjectAnim", _throwObjectAnim);
    visitor.Field("_buffNormalObject", _buffNormalObject);
    visitor.Field("_buffForDogObject", _buffForDogObject);
    visitor.Field("_buffForCatObject", _buffForCatObject);
    visitor.Field("_buffForRatObject", _buffForRatObject);
    visitor.Field("_buffForMonkeyObject", _buffForMonkeyObject);
    visitor.Field("_buffForPigObject", _buffForPigObject);
}

} // namespace game::battle
