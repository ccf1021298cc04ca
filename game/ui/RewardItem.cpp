/*
 * Shows a mission reward as a picture and a caption. One flag decides both, so the two always
 * describe the same kind of reward.
 */
#include "game/ui/RewardItem.h"

#include <string>

namespace game::ui {

void RewardItem::SetParts(engine::ui::Image* mainImage, engine::ui::Text* content,
                          std::shared_ptr<engine::world::Sprite> goldSprite,
                          std::shared_ptr<engine::world::Sprite> charmSprite) {
    _mainImage = mainImage;
    _content = content;
    _goldSprite = std::move(goldSprite);
    _charmSprite = std::move(charmSprite);
}

void RewardItem::SetData(const game::net::MissionReward& reward) {
    // Only the exact string "gold" counts as gold. A missing type or another spelling, such as
    // "Gold", is shown as a charm, and the amount is then left out of the caption.
    bool gold = reward.Type.value_or("") == "gold";
    if (_mainImage) {
        _mainImage->SetSprite(gold ? _goldSprite : _charmSprite);
    }
    if (_content) {
        _content->SetText(gold ? std::to_string(reward.Value) : "charm");
    }
}

void RewardItem::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_mainImage", _mainImage);
    visitor.Field("_content", _content);
    visitor.Field("_goldSprite", _goldSprite);
    visitor.Field("_charmSprite", _charmSprite);
}

} // namespace game::ui
