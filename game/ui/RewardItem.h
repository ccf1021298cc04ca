/*
 * A reward display that holds its image, its caption and one sprite per kind of reward. The parts
 * are given once, and SetData then chooses between the sprites for each reward without loading
 * anything.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "game/net/responses/MissionReward.h"

namespace game::ui {

// One reward of a mission: gold with its amount, or a charm.
class RewardItem : public engine::Component {
public:
    // Call it after SetParts: the reward is not stored, so parts that arrive later stay unfilled
    // until the next call.
    void SetData(const game::net::MissionReward& reward);

    // Scene set-up.
    void SetParts(engine::ui::Image* mainImage, engine::ui::Text* content,
                  std::shared_ptr<engine::world::Sprite> goldSprite,
                  std::shared_ptr<engine::world::Sprite> charmSprite);
    engine::ui::Image* MainImage() const { return _mainImage.Get(); }
    engine::ui::Text* Content() const { return _content.Get(); }
    const std::shared_ptr<engine::world::Sprite>& GoldSprite() const { return _goldSprite; }
    const std::shared_ptr<engine::world::Sprite>& CharmSprite() const { return _charmSprite; }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Image> _mainImage;
    engine::Ref<engine::ui::Text> _content;
    // Shared ownership keeps both sprites alive while this item exists, including the one not
    // currently displayed.
    std::shared_ptr<engine::world::Sprite> _goldSprite;
    std::shared_ptr<engine::world::Sprite> _charmSprite;
};

MENAGERIE_TYPE(RewardItem, "game::ui::RewardItem", engine::Component)

} // namespace game::ui
