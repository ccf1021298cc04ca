#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Type.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game::shop {

// The card that opens a new shop phase after a fight: it fades in with the round and the hearts left, slides
// its content, lets the shop-phase title grow and fade, and closes itself; on closing it asks the server for
// the start-of-round effects and plays them in the shop.
class TransactionScreen : public engine::Component {
public:
    void Show();
    void Close();
    engine::Task<void> CheckStartRoundAction();

    struct Parts {
        engine::Transform* heartGroup = nullptr;
        engine::Transform* moveContentTarget = nullptr;
        engine::GameObject* heartObject = nullptr;
        engine::ui::Text* currentRoundTxt = nullptr;
        engine::ui::Text* shopPhaseTxt = nullptr;
        engine::ui::CanvasGroup* mainCanvasGroup = nullptr;
    };
    struct Tuning {
        float timeDipToBlack = 0.35f;
        float timeMoveTarget = 0.45f;
        float timeScaleShopPhaseTxt = 0.6f;
        float offsetYToMove = 120;
        float offsetScaleShopPhase = 1.6f;
        float shopPhaseScaleOrigin = 72;
    };
    void SetParts(const Parts& parts, const Tuning& tuning);

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Visitor& visitor) override;

private:
    void Prepare();
    void PlayEffect();

    engine::Ref<engine::Transform> _heartGroup;
    engine::Ref<engine::Transform> _moveContentTarget;
    engine::Ref<engine::GameObject> _heartObject;
    engine::Ref<engine::ui::Text> _currentRoundTxt;
    engine::Ref<engine::ui::Text> _shopPhaseTxt;
    engine::Ref<engine::ui::CanvasGroup> _mainCanvasGroup;
    float _timeDipToBlack = 0.35f;
    float _timeMoveTarget = 0.45f;
    float _timeScaleShopPhaseTxt = 0.6f;
    float _offsetYToMove = 120;
    float _offsetScaleShopPhase = 1.6f;
    float _shopPhaseScaleOrigin = 72;
    bool _isInitedHeartIcon = false;
    engine::tween::Sequence _sequence;
};

MENAGERIE_TYPE(TransactionScreen, "game::shop::TransactionScreen", engine::Component)

} // namespace game::shop
