#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

namespace game::ui {

// One glossary bubble beside the pet and charm tooltips: a hint's title and text, its background pointing to
// the side of its panel.
class HintItemUI : public engine::Component {
public:
    void SetData(const std::string& tittle, const std::string& content, bool isRightSide);

    // Scene set-up.
    void SetParts(engine::ui::Text* tittle, engine::ui::Text* content, engine::ui::Image* bg,
                  std::shared_ptr<engine::world::Sprite> rightBgSprite,
                  std::shared_ptr<engine::world::Sprite> leftBgSprite);
    engine::ui::Text* TitleText() const { return _txtTittle.Get(); }
    engine::ui::Text* ContentText() const { return _txtContent.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _txtTittle;
    engine::Ref<engine::ui::Text> _txtContent;
    std::shared_ptr<engine::world::Sprite> _rightBgSprite;
    std::shared_ptr<engine::world::Sprite> _leftBgSprite;
    engine::Ref<engine::ui::Image> _bg;
};

MENAGERIE_TYPE(HintItemUI, "game::ui::HintItemUI", engine::Component)

// The hint bubbles of a tooltip panel: the column's side, then bubble i for hint i (the first bubble cloned
// under its parent when there are fewer), each with its localized title and text; the rest hidden.
struct HintBubbles {
    struct Hint {
        std::string tittleKey;
        std::string key;
    };
    static void Show(std::vector<engine::Ref<HintItemUI>>& bubbles, engine::Transform* hintPanel,
                     float hintLocalPosX, const std::vector<Hint>& hints, bool isRight);
    static void HideAll(const std::vector<engine::Ref<HintItemUI>>& bubbles);
    // The hints setting: bubbles show only when it is 1.
    static bool HintsOn();
};

} // namespace game::ui
