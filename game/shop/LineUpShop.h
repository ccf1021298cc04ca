#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/net/Models/PetModel.h"
#include "game/net/WireTypes.h"
#include "game/shop/GameplayModel/PetModel.h"

namespace game::battle {
class PetView;
}

namespace game::shop {

class DeckController;
class PetDragController;
class ShopGameManager;
class SlotContainer;

// The player's row of pet slots in the shop, index 0 on the left. It builds the slots and the pet figures
// from the server's formation list, answers look-ups by slot index and pet id, gives the five-entry formation
// list the purchase and move requests send, shifts pets aside to make room for a card, and remembers every
// pet's slot when a drag begins so that a refused request puts the row back as it was.
class LineUpShop : public engine::Component {
public:
    // The formation list always has this many entries, and no slot index reaches it.
    static constexpr int FormationSize = 5;

    // Builds or updates the slots and figures; maxSlot 0 keeps the slot count.
    void InitData(const game::net::ModelList<game::net::Models::PetModel>& modelDatas, int maxSlot);
    SlotContainer* GetSlot(int index) const;
    // The pet with that record id, or none (logged).
    PetDragController* GetPet(const std::string& petId) const;
    // The pet with that record id among those remembered at the last drag start, or none.
    PetDragController* GetPetFromCache(const std::string& petId) const;
    // Five entries: the record id in each slot by index, none for an empty slot.
    std::vector<game::net::Text> GetCurrentFormations() const;
    bool HasAnyPet() const;
    bool IsFullSlot() const;
    bool CanSwap() const;
    // Frees the slot by shifting the pets between it and the nearest empty slot one step toward that slot.
    void SwapLineUp(int indexAt);
    void CacheDataToRollBack();
    void RollBack();
    void DisableAllHighLight(SlotContainer* ignoreSlot);
    void Show();
    void Hide();
    // A new figure bound to the pet state, put into the slot without a shake.
    PetDragController* CreatePet(std::shared_ptr<GameplayModel::PetModel> petModel, SlotContainer* slot);

    const std::vector<engine::Ref<SlotContainer>>& SlotContainers() const { return _slotContainers; }
    int MaxSlot() const { return _maxSlot; }
    bool HasRollBackCache() const { return _oldData.has_value(); }
    DeckController* GetDeckController() const;
    ShopGameManager* GetShopGameManager() const;

    // True while a card or a line-up pet is dragged, and until the pet that moved has settled.
    bool IsDragingOther = false;

    // Scene set-up.
    void SetTemplates(SlotContainer* containerTemplate, game::battle::PetView* petViewTemplate);
    void SetDelaySwapTime(float seconds) { _delaySwapTime = seconds; }

    void Reflect(engine::Visitor& visitor) override;

private:
    void DestroySlots();
    void BuildSlots();
    // The first slot without a pet, or none.
    SlotContainer* FirstEmptySlot() const;

    engine::Ref<SlotContainer> _containerTemplate;
    engine::Ref<game::battle::PetView> _petViewTemplate;
    float _delaySwapTime = 0.3f;
    int _maxSlot = FormationSize;
    std::vector<engine::Ref<SlotContainer>> _slotContainers;
    float _lastTimeSwap = 0;
    std::optional<std::vector<std::pair<engine::Ref<PetDragController>, int>>> _oldData;
};

MENAGERIE_TYPE(LineUpShop, "game::shop::LineUpShop", engine::Component)

} // namespace game::shop
