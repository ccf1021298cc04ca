#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"

namespace game::ui {

// One tag icon of the pet index's tag strip; the current tag's icon is enlarged.
class PetTagPageType : public engine::Component {
public:
    const std::string& MainTag() const { return _petTag; }
    // Enlarges the icon to 1.4 times its scale.
    void Selected();
    // Back to scale 1.
    void UnSelected();
    void SetSpite(std::shared_ptr<engine::world::Sprite> sprite, const std::string& tag);

    // Scene set-up.
    void SetMainImage(engine::ui::Image* image) { _mainImage = image; }
    engine::ui::Image* MainImage() const { return _mainImage.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Image> _mainImage;
    std::string _petTag;
};

MENAGERIE_TYPE(PetTagPageType, "game::ui::PetTagPageType", engine::Component)

} // namespace game::ui
