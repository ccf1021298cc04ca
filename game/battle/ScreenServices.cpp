/*
 * Finds the battle controller, its shop phase and the session's run afresh at each call, so no
 * result is kept between calls. The lookups form chains, ShopPhase through Battle and MaxCups
 * through Inventory and Run, and a missing link ends as null, false or 0 instead of an error.
 * LoadPicture is the asynchronous one: it starts a download and sets the texture in a callback.
 */
#include "game/battle/ScreenServices.h"

#include "engine/ui/RawImage.h"
#include "framework/core/ServiceLocator.h"
#include "game/battle/BattleManager.h"
#include "game/battle/IShopPhase.h"
#include "game/net/PlayerManager.h"
#include "game/ui/IScreenDataHolder.h"

namespace game::battle {

BattleManager* ScreenServices::Battle() {
    return BattleManager::FindInScene();
}

IShopPhase* ScreenServices::ShopPhase() {
    BattleManager* battle = Battle();
    return battle ? battle->ShopPhase() : nullptr;
}

bool ScreenServices::IsTutorial() {
    IShopPhase* shop = ShopPhase();
    return shop && shop->IsTutorial();
}

std::shared_ptr<game::net::PlayerData> ScreenServices::Run() {
    auto* players = framework::core::ServiceLocator::Get<game::net::PlayerManager>("default");
    return players ? players->PlayerNetwork() : nullptr;
}

const game::net::Models::InventoryModel* ScreenServices::Inventory() {
    auto run = Run();
    // The session keeps the run alive; the pointer is read at once by the callers.
    return run && run->Inventory() ? run->Inventory().get() : nullptr;
}

int ScreenServices::MaxCups() {
    const game::net::Models::InventoryModel* inventory = Inventory();
    // CupWon is optional within the inventory, so it is tested separately before Max is read.
    return inventory && inventory->CupWon ? inventory->CupWon->Max : 0;
}

void ScreenServices::LoadPicture(engine::ui::RawImage* image, const std::string& fileName,
                                 const std::string& url) {
    auto* images = game::ui::IScreenDataHolder::Get();
    if (!image || !images || url.empty()) {
        return; // a pet without a picture keeps the one its view has
    }
    // The download may outlast the image, so the callback holds a Ref it can test rather than the
    // raw pointer.
    engine::Ref<engine::ui::RawImage> target(image);
    images->DownloadImage(
        [target](std::shared_ptr<engine::world::Texture> texture) {
            if (target && texture) {
                target->SetTexture(std::move(texture));
            }
        },
        fileName, url);
}

} // namespace game::battle
