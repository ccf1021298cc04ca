#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "engine/world/Sprite.h"
#include "engine/world/Texture.h"
#include "game/net/CharmModel.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/net/WireTypes.h"

namespace game::ui {

// What the screens show of a pet tag's content record: its description and pictures.
struct PetTagImages {
    std::string description;
    std::shared_ptr<engine::world::Sprite> icon;
    std::shared_ptr<engine::world::Sprite> OtherImage;
    std::shared_ptr<engine::world::Sprite> opacityImage;
    std::shared_ptr<engine::world::Sprite> representativeImages;
};

// The game data holder as the menu screens, the charm icons and the pet figures use it: the login and guest
// flags, the pet and charm catalogues, the cached picture download and the content records' look-ups. The
// holder lives in the shop module, above the screen shell; it registers itself under this interface as
// "default".
class IScreenDataHolder {
public:
    using TextureCallback = std::function<void(std::shared_ptr<engine::world::Texture>)>;

    virtual ~IScreenDataHolder() = default;

    virtual bool IsGuest() const = 0;
    virtual void SetIsGuest(bool value) = 0;
    virtual bool IsLogin() const = 0;
    virtual void SetIsLogin(bool value) = 0;

    // The content records' look-ups (tier as its decimal text); none when no record matches, and none from a
    // holder without content records.
    virtual std::optional<PetTagImages> GetPetTagImages(const std::string& petTag) { return std::nullopt; }
    virtual std::shared_ptr<engine::world::Sprite> GetTierSprite(const std::string& tier) { return nullptr; }
    virtual std::shared_ptr<engine::world::Sprite> GetTierLibrarySprite(const std::string& tier) {
        return nullptr;
    }

    virtual const game::net::ModelList<game::net::Models::PetGenesisModel>& ListPetGenesisModels() const = 0;
    virtual const game::net::ModelList<game::net::CharmModel>& ListCharmGenesisModels() const = 0;
    // Fails with an error when the catalogue could not be fetched.
    virtual engine::Task<bool> InitPetGenesisData() = 0;
    // Completes when the fetch has ended; the catalogue is still none when it failed (which is logged).
    virtual engine::Task<void> InitCharmGenesisData() = 0;
    // The callback gets the texture, or none when the picture could not be had.
    virtual void DownloadImage(TextureCallback callback, std::string fileName, std::string imageURL) = 0;
    // A charm's rarity frame: the small icon sprite when isMini, else the large one; none when unknown.
    virtual std::shared_ptr<engine::world::Sprite> GetTierCharmSprite(const std::string& rarity,
                                                                      bool isMini) = 0;

    // The registered holder, or none.
    static IScreenDataHolder* Get();
};

} // namespace game::ui
