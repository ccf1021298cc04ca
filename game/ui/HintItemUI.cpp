/*
 * Fills the hint bubbles beside a tooltip and keeps their number in step with the hints.
 * HintBubbles::Show cleans the caller's list, puts the column on the proper side, then hands
 * localized texts to each bubble's SetData, which also makes it visible. The list is a growing
 * pool: clones stay in it for later calls and spare ones are only hidden. Callers ask HintsOn
 * themselves, since Show does not check the setting.
 */
#include "game/ui/HintItemUI.h"

#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/os/Preferences.h"
#include "game/ui/GameConstant.h"
#include "game/ui/LanguageManager.h"

namespace game::ui {

void HintItemUI::SetParts(engine::ui::Text* tittle, engine::ui::Text* content, engine::ui::Image* bg,
                          std::shared_ptr<engine::world::Sprite> rightBgSprite,
                          std::shared_ptr<engine::world::Sprite> leftBgSprite) {
    _txtTittle = tittle;
    _txtContent = content;
    _bg = bg;
    _rightBgSprite = std::move(rightBgSprite);
    _leftBgSprite = std::move(leftBgSprite);
}

void HintItemUI::SetData(const std::string& tittle, const std::string& content, bool isRightSide) {
    // An exception is logged and goes no further, so one failing bubble does not stop Show from
    // filling the rest. Activation comes last, so a throw before it leaves the bubble as visible
    // as it was.
    try {
        if (_txtTittle) {
            _txtTittle->SetText(tittle);
        }
        if (_txtContent) {
            _txtContent->SetText(content);
        }
        if (_bg) {
            _bg->SetSprite(isRightSide ? _rightBgSprite : _leftBgSprite);
        }
        GetGameObject()->SetActive(true);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    }
}

void HintItemUI::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_txtTittle", _txtTittle);
    visitor.Field("_txtContent", _txtContent);
    visitor.Field("_rightBgSprite", _rightBgSprite);
    visitor.Field("_leftBgSprite", _leftBgSprite);
    visitor.Field("_bg", _bg);
}

bool HintBubbles::HintsOn() {
    // A setting never saved reads as 0, so hints start switched off.
    return engine::os::Preferences::GetInt(GameConstant::SETTING_TYPE_HINT, 0) == 1;
}

void HintBubbles::Show(std::vector<engine::Ref<HintItemUI>>& bubbles, engine::Transform* hintPanel,
                       float hintLocalPosX, const std::vector<Hint>& hints, bool isRight) {
    // Bubbles destroyed since the last call leave the list first, because the first entry serves
    // as the template for clones. With none left there is nothing to copy and nothing is shown.
    std::erase_if(bubbles, [](const engine::Ref<HintItemUI>& bubble) { return !bubble; });
    if (bubbles.empty()) {
        return;
    }
    if (hintPanel) {
        // The column stands on the side of the panel toward the screen's middle.
        engine::Vector3 p = hintPanel->LocalPosition();
        // Only the size of the offset counts, not its sign: 120 and -120 both give -120 on the
        // right and 120 on the left.
        p.x = isRight ? -std::fabs(hintLocalPosX) : std::fabs(hintLocalPosX);
        hintPanel->SetLocalPosition(p);
    }
    for (std::size_t i = 0; i < hints.size(); ++i) {
        // With one bubble and three hints, i = 1 and i = 2 each add a clone, so bubbles[i] exists
        // by the time it is filled.
        if (i >= bubbles.size()) {
            HintItemUI* first = bubbles.front().Get();
            bubbles.emplace_back(engine::Instantiate(first, first->GetTransform()->Parent()));
        }
        bubbles[i]->SetData(LanguageManager::GetResourceByKey(hints[i].tittleKey),
                            LanguageManager::GetResourceByKey(hints[i].key), isRight);
    }
    // Hides what an earlier, longer list left visible: after three hints, a call with one hides
    // bubbles 1 and 2, and an empty list hides them all.
    for (std::size_t i = hints.size(); i < bubbles.size(); ++i) {
        bubbles[i]->GetGameObject()->SetActive(false);
    }
}

void HintBubbles::HideAll(const std::vector<engine::Ref<HintItemUI>>& bubbles) {
    for (const auto& bubble : bubbles) {
        if (bubble) {
            bubble->GetGameObject()->SetActive(false);
        }
    }
}

} // namespace game::ui
