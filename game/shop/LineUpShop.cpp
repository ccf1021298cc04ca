/*
 * Runs the player's row of slots and the pet figures standing in them. InitData first tries to
 * refresh the figures in place by record id, and rebuilds the whole row when a record has no
 * figure yet. During a drag the calls come in a fixed order: CacheDataToRollBack when it begins,
 * SwapLineUp while the card hovers, RollBack when the drop comes to nothing. Slots and figures are
 * held through references that can go empty, so most loops test them before use.
 */
#include "game/shop/LineUpShop.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/PetView.h"
#include "game/shop/PetDragController.h"
#include "game/shop/ShopGameManager.h"
#include "game/shop/SlotContainer.h"

namespace game::shop {

using game::net::Models::PetModel;

// Must come before InitData: without the slot template BuildSlots only logs and leaves the row
// empty, and without the figure template CreatePet places no pet.
void LineUpShop::SetTemplates(SlotContainer* containerTemplate, game::battle::PetView* petViewTemplate) {
    _containerTemplate = containerTemplate;
    _petViewTemplate = petViewTemplate;
}

void LineUpShop::InitData(const game::net::ModelList<PetModel>& modelDatas, int maxSlot) {
    if (maxSlot != 0) {
        // The formation list has five entries: a slot beyond them could never be sent.
        if (maxSlot > FormationSize || maxSlot < 0) {
            engine::Log::Warning("Line-up slot count " + std::to_string(maxSlot) + " kept to " +
                                 std::to_string(FormationSize));
        }
        // A count of 7 becomes 5 here, and the value is used the next time BuildSlots runs.
        _maxSlot = std::clamp(maxSlot, 1, FormationSize);
    }
    // Null entries are dropped once here, so the loops below can read each record unchecked.
    std::vector<std::shared_ptr<PetModel>> models;
    if (modelDatas) {
        for (const auto& model : *modelDatas) {
            if (model) {
                models.push_back(model);
            }
        }
    }
    // The loops below dereference the slots without a test, so references to destroyed slots have
    // to leave the list first.
    std::erase_if(_slotContainers, [](const engine::Ref<SlotContainer>& slot) { return !slot; });
    if (!_slotContainers.empty()) {
        // No records means an empty row, so there is nothing to match and fresh slots are enough.
        if (models.empty()) {
            DestroySlots();
            BuildSlots();
            return;
        }
        for (const auto& slot : _slotContainers) {
            if (PetDragController* pet = slot->MyPet(); pet && pet->PetView()) {
                pet->PetView()->ReloadView();
            }
        }
        bool allFound = true;
        // One unknown id ends the in-place update. With pets A and B shown and records A and C
        // arriving, A takes its new record, C finds no figure, and the row is rebuilt from the
        // full list.
        for (const auto& model : models) {
            PetDragController* pet = nullptr;
            for (const auto& slot : _slotContainers) {
                PetDragController* candidate = slot->HasPet() ? slot->MyPet() : nullptr;
                if (candidate && candidate->PetModel()->PetModelRes() &&
                    candidate->PetModel()->PetModelRes()->Id == model->Id) {
                    pet = candidate;
                    break;
                }
            }
            if (!pet) {
                allFound = false;
                break;
            }
            pet->PetModel()->ReAsignPetModelRes(model);
            if (pet->PetView()) {
                pet->PetView()->ReloadView();
            }
        }
        if (allFound) {
            return;
        }
        DestroySlots();
    }
    BuildSlots();
    std::vector<std::shared_ptr<PetModel>> unplaced;
    // Two passes: pets whose slot is free go first, and the rest wait, so that a misplaced pet
    // can't take a slot that a later record names. If two records both name slot 2, the first gets
    // it and the second waits for the loop below.
    for (const auto& model : models) {
        SlotContainer* slot = GetSlot(model->SlotInFormation);
        if (!slot || slot->MyPet()) {
            unplaced.push_back(model);
            continue;
        }
        CreatePet(std::make_shared<GameplayModel::PetModel>(model, false), slot);
    }
    // A pet whose slot number matches no free slot would drop out of the formation list, and the server would
    // refuse every later purchase or move: it takes the first free slot instead.
    for (const auto& model : unplaced) {
        SlotContainer* slot = FirstEmptySlot();
        std::string id = model->Id.value_or("");
        if (!slot) {
            engine::Log::Error("No free line-up slot for pet " + id + " of slot " +
                               std::to_string(model->SlotInFormation));
            continue;
        }
        engine::Log::Warning("Pet " + id + " of slot " + std::to_string(model->SlotInFormation) +
                             " placed in free slot " + std::to_string(slot->Index()));
        // The record is shared, so whoever else holds it also sees the slot where the pet really
        // stands.
        model->SlotInFormation = slot->Index();
        CreatePet(std::make_shared<GameplayModel::PetModel>(model, false), slot);
    }
}

void LineUpShop::DestroySlots() {
    for (const auto& slot : _slotContainers) {
        if (slot) {
            // Now, so that the rebuilt slots alone answer look-ups in this frame.
            engine::GameObject* object = slot->GetGameObject();
            object->SetActive(false);
            engine::Destroy(object);
        }
    }
    _slotContainers.clear();
}

// Appends to the list, so it has to be empty on entry; InitData sees to that through DestroySlots.
// Index and list position then agree, from 0 on the left.
void LineUpShop::BuildSlots() {
    SlotContainer* containerTemplate = _containerTemplate.Get();
    if (!containerTemplate) {
        engine::Log::Error("The line-up has no slot template");
        return;
    }
    for (int i = 0; i < _maxSlot; ++i) {
        SlotContainer* slot = engine::Instantiate(containerTemplate, GetTransform());
        slot->GetGameObject()->SetName("Slot" + std::to_string(i));
        slot->GetGameObject()->SetActive(true);
        slot->InitData(i);
        slot->SetPet(nullptr);
        slot->DisableHighLight();
        _slotContainers.emplace_back(slot);
    }
}

// Without a figure template or a slot it returns null before creating anything.
PetDragController* LineUpShop::CreatePet(std::shared_ptr<GameplayModel::PetModel> petModel,
                                         SlotContainer* slot) {
    game::battle::PetView* petTemplate = _petViewTemplate.Get();
    if (!petTemplate || !slot) {
        engine::Log::Error("The line-up cannot place a pet: no figure template or slot");
        return nullptr;
    }
    game::battle::PetView* view = engine::Instantiate(petTemplate, slot->GetTransform());
    view->GetTransform()->SetPosition(slot->GetTransform()->Position());
    view->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    view->GetGameObject()->SetActive(true);
    view->InitView(std::move(petModel), false);
    PetDragController* drag = view->GetComponent<PetDragController>();
    if (!drag) {
        engine::Log::Error("The line-up's figure template has no drag controller");
        return nullptr;
    }
    // InitData counts on the slot reporting its pet after this call; otherwise the next record
    // could be given the same slot.
    drag->SetContainer(slot, false);
    return drag;
}

// Compares the slot's own index, not its place in the list, so a slot that has gone doesn't shift
// the others. An index outside the row gives null, which lets InitData pass the record's number
// unchecked.
SlotContainer* LineUpShop::GetSlot(int index) const {
    for (const auto& slot : _slotContainers) {
        if (slot && slot->Index() == index) {
            return slot.Get();
        }
    }
    return nullptr;
}

// The list is in index order, so this is the leftmost free slot.
SlotContainer* LineUpShop::FirstEmptySlot() const {
    for (const auto& slot : _slotContainers) {
        if (slot && !slot->MyPet()) {
            return slot.Get();
        }
    }
    return nullptr;
}

PetDragController* LineUpShop::GetPet(const std::string& petId) const {
    for (const auto& slot : _slotContainers) {
        if (slot && slot->HasPet()) {
            PetDragController* pet = slot->MyPet();
            if (pet->PetModel()->PetModelRes() && pet->PetModel()->PetModelRes()->Id == petId) {
                return pet;
            }
        }
    }
    engine::Log::Error("Khong tim thay pet co id trong line up shop= " + petId);
    return nullptr;
}

PetDragController* LineUpShop::GetPetFromCache(const std::string& petId) const {
    // No drag remembered yet, or a drag begun with an empty row, is an ordinary case and isn't
    // logged.
    if (!_oldData || _oldData->empty()) {
        return nullptr;
    }
    // The cache outlives RollBack and stays until the next drag start replaces it, so a remembered
    // pet may have been destroyed meanwhile; its empty reference is skipped.
    for (const auto& [pet, index] : *_oldData) {
        if (pet && pet->PetModel() && pet->PetModel()->PetModelRes() &&
            pet->PetModel()->PetModelRes()->Id == petId) {
            return pet.Get();
        }
    }
    engine::Log::Error("No pet " + petId + " among the pets remembered at the drag start");
    return nullptr;
}

std::vector<game::net::Text> LineUpShop::GetCurrentFormations() const {
    // Pets in slots 0 and 3 give id, none, none, id, none: the position in the list is the slot
    // index, so gaps must stay.
    std::vector<game::net::Text> formations(FormationSize);
    for (const auto& slot : _slotContainers) {
        if (!slot || !slot->HasPet()) {
            continue;
        }
        int index = slot->Index();
        if (index < 0 || index >= FormationSize) {
            engine::Log::Error("Line-up slot " + std::to_string(index) + " is outside the formation list");
            continue;
        }
        formations[index] = slot->MyPet()->PetModel()->PetModelRes()->Id;
    }
    return formations;
}

bool LineUpShop::HasAnyPet() const {
    return std::any_of(_slotContainers.begin(), _slotContainers.end(),
                       [](const engine::Ref<SlotContainer>& slot) { return slot && slot->HasPet(); });
}

// True for a row without slots as well, which keeps callers from asking for a shift there.
bool LineUpShop::IsFullSlot() const {
    return std::all_of(_slotContainers.begin(), _slotContainers.end(),
                       [](const engine::Ref<SlotContainer>& slot) { return !slot || slot->HasPet(); });
}

// With the default delay of 0.3, a shift at 10.0 blocks the next one until about 10.3. SwapLineUp
// doesn't check this itself; the caller has to ask first.
bool LineUpShop::CanSwap() const {
    return _delaySwapTime <= engine::Time::GetTime() - _lastTimeSwap;
}

// Expects at least one empty slot, so ask IsFullSlot first. With pets in 0, 1 and 2 and indexAt 1,
// the nearest empty slot is 3: the pets of 1 and 2 move to 2 and 3, and slot 1 ends up free. If
// indexAt is itself empty, its distance is 0 and nothing moves.
void LineUpShop::SwapLineUp(int indexAt) {
    int best = _maxSlot;
    int chosen = 0;
    for (const auto& slot : _slotContainers) {
        if (!slot || slot->HasPet()) {
            continue;
        }
        int distance = std::abs(slot->Index() - indexAt);
        // Strictly less, so on a tie the slot further left wins: with 1 and 3 empty and indexAt 2,
        // slot 1 is chosen and the pet in 2 moves left.
        if (distance < best) {
            best = distance;
            chosen = slot->Index();
        }
    }
    // The moves are collected before any pet changes slot, because moving one changes what the
    // slots report to this loop.
    std::map<int, PetDragController*> moves; // target index -> pet
    std::vector<SlotContainer*> losers;
    for (const auto& slot : _slotContainers) {
        if (!slot || !slot->HasPet()) {
            continue;
        }
        int index = slot->Index();
        if (chosen > indexAt && index >= indexAt && index < chosen) {
            moves[index + 1] = slot->MyPet();
            losers.push_back(slot.Get());
        } else if (chosen <= indexAt && index > chosen && index <= indexAt) {
            moves[index - 1] = slot->MyPet();
            losers.push_back(slot.Get());
        }
    }
    for (auto& [target, pet] : moves) {
        if (SlotContainer* slot = GetSlot(target)) {
            pet->SetContainer(slot, false);
        }
    }
    for (SlotContainer* slot : losers) {
        // A slot that is also a target already holds its new pet. In the example above slots 1 and
        // 2 gave up a pet, but 2 received one, so only 1 is cleared.
        if (!moves.count(slot->Index())) {
            slot->SetPet(nullptr);
        }
    }
    _lastTimeSwap = engine::Time::GetTime();
}

void LineUpShop::CacheDataToRollBack() {
    // An empty row still leaves a cache, only an empty one, and RollBack then clears every slot.
    // Without a cache RollBack does nothing.
    _oldData.emplace();
    for (const auto& slot : _slotContainers) {
        if (slot && slot->HasPet()) {
            _oldData->emplace_back(engine::Ref<PetDragController>(slot->MyPet()), slot->Index());
        }
    }
}

void LineUpShop::RollBack() {
    if (!_oldData) {
        return;
    }
    std::vector<int> cachedIndices;
    for (const auto& [pet, index] : *_oldData) {
        cachedIndices.push_back(index);
        SlotContainer* slot = GetSlot(index);
        if (pet && slot) {
            pet->SetContainer(slot, false);
        }
    }
    // Slots that held no pet at the drag start are cleared last. If pets from 1 and 2 had been
    // shifted to 2 and 3, the loop above returns them to 1 and 2, and slot 3 is emptied here.
    for (const auto& slot : _slotContainers) {
        if (slot &&
            std::find(cachedIndices.begin(), cachedIndices.end(), slot->Index()) == cachedIndices.end()) {
            slot->SetPet(nullptr);
        }
    }
    DisableAllHighLight(nullptr);
}

// Null spares no slot: every highlight goes off.
void LineUpShop::DisableAllHighLight(SlotContainer* ignoreSlot) {
    for (const auto& slot : _slotContainers) {
        if (slot && slot.Get() != ignoreSlot) {
            slot->DisableHighLight();
        }
    }
}

void LineUpShop::Show() {
    GetGameObject()->SetActive(true);
}

void LineUpShop::Hide() {
    GetGameObject()->SetActive(false);
}

DeckController* LineUpShop::GetDeckController() const {
    ShopGameManager* shop = ShopGameManager::Instance();
    return shop ? shop->GetDeckController() : nullptr;
}

ShopGameManager* LineUpShop::GetShopGameManager() const {
    return ShopGameManager::Instance();
}

// Covers the set-up values only; the built slots, the drag cache and the time of the last shift
// are run-time state.
void LineUpShop::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_containerTemplate", _containerTemplate);
    visitor.Field("_petViewTemplate", _petViewTemplate);
    visitor.Field("_delaySwapTime", _delaySwapTime);
    visitor.Field("_maxSlot", _maxSlot);
}

} // namespace game::shop
