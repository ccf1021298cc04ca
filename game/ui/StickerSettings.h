/*
 * Holds a list of id and icon pairs that is filled through reflection and searched by id.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/world/Sprite.h"
#include "framework/core/BaseScriptableConfiguration.h"

namespace game::ui {

struct StickerData {
    int id = 0;
    std::shared_ptr<engine::world::Sprite> icon;
};

// A free function, since StickerData has no Reflect method of its own. The quoted names are the
// keys of the stored data, so changing one breaks its link to existing data.
inline void ReflectFields(engine::Visitor& v, StickerData& s) {
    v.Field("id", s.id);
    v.Field("icon", s.icon);
}

// Sticker icons by id (a configuration no code reads).
class StickerSettings : public framework::core::BaseScriptableConfiguration {
public:
    std::vector<StickerData> stickers;

    // The first sticker with that id, or none.
    const StickerData* GetSticker(int id) const {
        // A linear search in list order. The returned pointer refers into the vector, so it must
        // not be kept across a change to the list.
        for (const StickerData& sticker : stickers) {
            if (sticker.id == id) {
                return &sticker;
            }
        }
        return nullptr;
    }

    void Reflect(engine::Visitor& visitor) override {
        BaseScriptableConfiguration::Reflect(visitor);
        visitor.Field("stickers", stickers);
    }
};

MENAGERIE_TYPE(StickerSettings, "game::ui::StickerSettings", framework::core::BaseScriptableConfiguration)

} // namespace game::ui
