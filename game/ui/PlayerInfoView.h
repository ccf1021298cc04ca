#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace game::ui {

// The main menu's player card: name and avatar picture (the avatar is a pet of the catalogue, by name).
class PlayerInfoView : public engine::Component {
public:
    // The level is not shown. The picture is asked for only when the catalogue is loaded and holds the pet;
    // until it comes (or when it does not) the card keeps its picture.
    void InitData(const std::string& playerName, int playerLevel, const std::string& avartar);

    // Scene set-up.
    void SetParts(engine::ui::Text* playerName, engine::ui::RawImage* avatar);
    engine::ui::Text* NameText() const { return _playerName.Get(); }
    engine::ui::RawImage* Avatar() const { return _avatar.Get(); }

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::Text> _playerName;
    engine::Ref<engine::ui::RawImage> _avatar;
};

MENAGERIE_TYPE(PlayerInfoView, "game::ui::PlayerInfoView", engine::Component)

// Asks the game data holder for the picture of the catalogue pet named `petName` and puts it into `image`
// when it comes; nothing without a catalogue, such a pet or an image. Shared by the avatar views.
void ShowPetPicture(engine::ui::RawImage* image, const std::string& petName);

} // namespace game::ui
