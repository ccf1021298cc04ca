/*
 * Fills the player card: the name appears at once, the avatar when its download ends.
 * ShowPetPicture finds the avatar's address by searching the loaded pet catalogue for the name.
 */
#include "game/ui/PlayerInfoView.h"

#include "game/ui/IScreenDataHolder.h"

namespace game::ui {

void ShowPetPicture(engine::ui::RawImage* image, const std::string& petName) {
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    if (!image || !holder || !holder->ListPetGenesisModels()) {
        return;
    }
    for (const auto& pet : *holder->ListPetGenesisModels()) {
        // The match is exact, including case; empty entries and pets without a name are passed
        // over.
        if (pet && pet->Name && *pet->Name == petName) {
            engine::Ref<engine::ui::RawImage> target(image);
            holder->DownloadImage(
                [target](std::shared_ptr<engine::world::Texture> texture) {
                    if (texture && target) {
                        target->SetTexture(std::move(texture));
                    }
                },
                *pet->Name, pet->ImageUrl.value_or(""));
            // The first match ends the search, so a name listed twice starts one download.
            return;
        }
    }
}

void PlayerInfoView::SetParts(engine::ui::Text* playerName, engine::ui::RawImage* avatar) {
    _playerName = playerName;
    _avatar = avatar;
}

void PlayerInfoView::InitData(const std::string& playerName, int, const std::string& avartar) {
    if (auto* name = _playerName.Get()) {
        name->SetText(playerName);
    }
    // An unknown pet name leaves the picture alone, while the player name above has already
    // changed.
    ShowPetPicture(_avatar.Get(), avartar);
}

void PlayerInfoView::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_playerName", _playerName);
    visitor.Field("_avatar", _avatar);
}

} // namespace game::ui
