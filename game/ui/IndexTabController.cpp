/*
 * Runs the pet library tab as a ring of pages, one per pet tag. Enabling the tab loads the
 * catalogue, from the data holder or else the network, then groups it by tag and fills three page
 * objects: the one in view and a neighbour waiting on each side. A swipe slides two pages, moves
 * the third round to the far side and then rotates the three roles, so the same objects serve any
 * number of tags. _isPending blocks swipes and drags until that rotation is done. The detail card
 * steps through pets within the current tag.
 */
#include "game/ui/IndexTabController.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/ServiceLocator.h"
#include "game/net/NetworkManager.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/MenuScreenKit.h"
#include "game/ui/ViewManager.h"

namespace game::ui {

using game::net::Models::PetGenesisModel;

void IndexTabController::SetParts(const Parts& parts) {
    _petTagSliderArea = parts.petTagSliderArea;
    _tagTypeSliderTemplate = parts.tagTypeSliderTemplate;
    _horizontalLayout = parts.horizontalLayout;
    _detailLibrary = parts.detailLibrary;
    _currentPage = parts.currentPage;
    _prevPage = parts.prevPage;
    _nextPage = parts.nextPage;
    _timeToSwipe = parts.timeToSwipe;
    _tagSwipeTxt = parts.tagSwipeTxt;
    _loadingPanel = parts.loadingPanel;
    if (_detailLibrary) {
        _detailLibrary->SetMainController(this);
    }
}

// Records the rest positions that later swipes and drags are measured from, so it must read them
// before any page moves. A page not set by then counts as 0.
void IndexTabController::Awake() {
    auto x = [](const engine::Ref<PetLibraryPage>& page) {
        return page ? page->GetTransform()->LocalPosition().x : 0.0f;
    };
    _centerPageOriginPosX = x(_currentPage);
    _previousPageOriginPosX = x(_prevPage);
    _nextPageOriginPosX = x(_nextPage);
}

void IndexTabController::OnEnable() {
    // The catalogue is fetched once; a fetch that failed is tried again the next time the tab is shown.
    if (!_isLoaded && !_isLoading) {
        SetUp();
    }
}

engine::Task<void> IndexTabController::SetUp() {
    // Set before the request is awaited, so hiding and showing the tab meanwhile does not start a
    // second fetch.
    _isLoading = true;
    if (_loadingPanel) {
        _loadingPanel->SetActive(true);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(true);
    }
    game::net::ModelList<PetGenesisModel> pets;
    // A catalogue the holder already has is used without waiting. The network is asked only when
    // there is no holder or its list is still none; with neither source, pets stays none and
    // counts as a failure.
    if (IScreenDataHolder* holder = IScreenDataHolder::Get(); holder && holder->ListPetGenesisModels()) {
        pets = holder->ListPetGenesisModels();
    } else if (auto* network = framework::core::ServiceLocator::Get<game::net::NetworkManager>("default")) {
        engine::Task<game::net::ModelList<PetGenesisModel>> request = network->GetPetGenesis();
        pets = co_await request;
    }
    // The loading state is cleared before the result is looked at, so success and failure both
    // take down the panel. On failure _isLoaded stays false, which lets OnEnable try again.
    _isLoading = false;
    if (_loadingPanel) {
        _loadingPanel->SetActive(false);
    }
    if (ViewManager* views = ViewManager::Instance()) {
        views->SetPendingShowViewStatus(false);
    }
    if (!pets) {
        MenuScreenKit::TellFailure(this, "mainmenu_library_pets_failed");
        co_return;
    }
    _isLoaded = true;
    _allData.clear();
    for (const auto& pet : *pets) {
        // Pets of tier 0 and pets without descriptions are left out of the library, so a tag that
        // has only such pets gets no page or icon.
        if (pet && pet->Tier != 0 && pet->Descriptions && !pet->Descriptions->empty()) {
            _allData.push_back(pet);
        }
    }
    InitData();
}

// Adds to the groups, keys and icons without clearing them, so it is meant to run once; the
// _isLoaded check in OnEnable keeps a later showing from repeating it.
void IndexTabController::InitData() {
    for (const auto& pet : _allData) {
        std::string tag = pet->PetTag.value_or("");
        if (PetList* list = _dicDatasByTag.TryGet(tag)) {
            list->push_back(pet);
        } else {
            // The key is noted only when the tag is first met, so _petTagKeys keeps catalogue
            // order, which is also the order of icons and swipes. Tags A, B, A give the keys A, B
            // and two pets under A.
            _dicDatasByTag.TryAdd(tag, PetList{pet});
            _petTagKeys.push_back(tag);
        }
    }
    IScreenDataHolder* holder = IScreenDataHolder::Get();
    for (const std::string& tag : _petTagKeys) {
        if (PetTagPageType* source = _tagTypeSliderTemplate.Get(); source && _petTagSliderArea) {
            PetTagPageType* icon = engine::Instantiate(source, _petTagSliderArea.Get());
            icon->GetGameObject()->SetActive(true);
            // A tag without a content record still gets its icon, with no sprite, so
            // SetCurrentSlider can find it by tag.
            std::optional<PetTagImages> record = holder ? holder->GetPetTagImages(tag) : std::nullopt;
            icon->SetSpite(record ? record->OtherImage : nullptr, tag);
            _petTagTypeImages.emplace_back(icon);
        }
        PetList& list = *_dicDatasByTag.TryGet(tag);
        // Stable, so pets of equal tier keep their catalogue order: tiers 3, 1, 3 become 1, 3, 3
        // with the two 3s in their original order.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a->Tier < b->Tier; });
    }
    if (_petTagKeys.empty()) {
        return;
    }
    SetDataByTag(_petTagKeys.front());
    InitOutSidePage(_petTagKeys.front());
}

const IndexTabController::PetList* IndexTabController::PetsOf(const std::string& tag) const {
    return _dicDatasByTag.TryGet(tag);
}

void IndexTabController::SetDataByTag(const std::string& tag) {
    if (const PetList* pets = PetsOf(tag); pets && _currentPage) {
        _currentPage->SetData(*pets, tag);
    }
    SetCurrentSlider(tag);
}

// Fills the waiting pages ahead of time, so a swipe brings in a page that is ready. With two tags
// both sides show the other tag; with one, all three pages show the same.
void IndexTabController::InitOutSidePage(const std::string& centerTag) {
    if (const PetList* next = PetsOf(GetNextTag(centerTag)); next && _nextPage) {
        _nextPage->SetData(*next, GetNextTag(centerTag));
    }
    if (const PetList* prev = PetsOf(GetPrevTag(centerTag)); prev && _prevPage) {
        _prevPage->SetData(*prev, GetPrevTag(centerTag));
    }
}

// The order is a ring: with A, B, C, the tag after C is A. An unknown tag leads to the first key,
// and with no keys the tag itself comes back.
std::string IndexTabController::GetNextTag(const std::string& tag) const {
    auto at = std::find(_petTagKeys.begin(), _petTagKeys.end(), tag);
    if (at == _petTagKeys.end()) {
        return _petTagKeys.empty() ? tag : _petTagKeys.front();
    }
    ++at;
    return at == _petTagKeys.end() ? _petTagKeys.front() : *at;
}

// The mirror of GetNextTag: before A comes C, and an unknown tag leads to the last key.
std::string IndexTabController::GetPrevTag(const std::string& tag) const {
    auto at = std::find(_petTagKeys.begin(), _petTagKeys.end(), tag);
    if (at == _petTagKeys.end()) {
        return _petTagKeys.empty() ? tag : _petTagKeys.back();
    }
    return at == _petTagKeys.begin() ? _petTagKeys.back() : *(at - 1);
}

// The layout group is switched off while the icons change and on again at the end, so it does not
// arrange them halfway. If no icon has the tag, none stays selected, but the current tag and the
// label still change.
void IndexTabController::SetCurrentSlider(const std::string& tag) {
    if (_horizontalLayout) {
        _horizontalLayout->SetEnabled(false);
    }
    if (_currentPageTag) {
        _currentPageTag->UnSelected();
    }
    _currentPageTag = nullptr;
    for (const auto& icon : _petTagTypeImages) {
        if (icon && icon->MainTag() == tag) {
            icon->Selected();
            _currentPageTag = icon;
            break;
        }
    }
    _currentTag = tag;
    if (_tagSwipeTxt) {
        _tagSwipeTxt->SetText(tag);
    }
    if (_horizontalLayout) {
        _horizontalLayout->SetEnabled(true);
    }
}

void IndexTabController::Place(PetLibraryPage* page, float x) {
    if (page) {
        engine::Vector3 p = page->GetTransform()->LocalPosition();
        page->GetTransform()->SetLocalPosition({x, p.y, 0});
    }
}

// With rest positions -800, 0 and 800, the previous page jumps to 800, the current one slides to
// -800 and the next one slides from 800 to 0. After a drag the slides start from wherever the
// pages were left.
void IndexTabController::MoveNextPage() {
    if (!_currentPage || !_prevPage || !_nextPage) {
        return;
    }
    _isPending = true;
    // The icon and label change as the slide starts, and _currentTag with them, before the page
    // roles rotate.
    SetCurrentSlider(_nextPage->PetTag());
    Place(_prevPage.Get(), _nextPageOriginPosX);
    engine::tween::LocalMoveX(_currentPage->GetTransform(), _previousPageOriginPosX, _timeToSwipe);
    engine::Ref<IndexTabController> self(this);
    engine::tween::LocalMoveX(_nextPage->GetTransform(), _centerPageOriginPosX, _timeToSwipe)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            // Roles P, C, N become C, N, P. The old previous page is kept aside because the next
            // assignment overwrites its reference.
            engine::Ref<PetLibraryPage> oldPrev = self->_prevPage;
            self->_prevPage = self->_currentPage;
            self->_currentPage = self->_nextPage;
            self->_nextPage = oldPrev;
            // Must follow the rotation, since it refills whatever _nextPage and _prevPage now
            // point to. The flag is released last, so no new swipe meets half-changed roles.
            self->InitOutSidePage(self->_currentPage->PetTag());
            self->_isPending = false;
        });
}

// The same move the other way: the next page jumps to the far left and roles P, C, N become N, P,
// C.
void IndexTabController::MovePrevPage() {
    if (!_currentPage || !_prevPage || !_nextPage) {
        return;
    }
    _isPending = true;
    SetCurrentSlider(_prevPage->PetTag());
    Place(_nextPage.Get(), _previousPageOriginPosX);
    engine::tween::LocalMoveX(_currentPage->GetTransform(), _nextPageOriginPosX, _timeToSwipe);
    engine::Ref<IndexTabController> self(this);
    engine::tween::LocalMoveX(_prevPage->GetTransform(), _centerPageOriginPosX, _timeToSwipe)
        .OnComplete([self] {
            if (!self) {
                return;
            }
            engine::Ref<PetLibraryPage> oldNext = self->_nextPage;
            self->_nextPage = self->_currentPage;
            self->_currentPage = self->_prevPage;
            self->_prevPage = oldNext;
            self->InitOutSidePage(self->_currentPage->PetTag());
            self->_isPending = false;
        });
}

void IndexTabController::OnNextTag() {
    if (_isPending || _petTagKeys.empty()) {
        return;
    }
    MoveNextPage();
}

void IndexTabController::OnPreTag() {
    if (_isPending || _petTagKeys.empty()) {
        return;
    }
    MovePrevPage();
}

// The shift is taken from the rest positions and not from the last drag, so diff is the whole
// distance so far. With the centre at 0, a diff of 30 puts the page at -30, and 0 brings all three
// back.
void IndexTabController::OnDraggingPage(float diff) {
    if (_isPending) {
        return;
    }
    Place(_currentPage.Get(), _centerPageOriginPosX - diff);
    Place(_prevPage.Get(), _previousPageOriginPosX - diff);
    Place(_nextPage.Get(), _nextPageOriginPosX - diff);
}

void IndexTabController::ShowPetDetail(std::shared_ptr<PetGenesisModel> pet) {
    if (!pet || !_detailLibrary) {
        return;
    }
    // The card first: showing it completes a closing move that is still running, which clears the flag.
    _detailLibrary->Show(pet);
    IsShowingPetDetail = true;
}

// Finds the pet by pointer, so an equal copy counts as not found. The iterator advances only after
// a match; the last pet and an unknown one both lead to the first, and without a list the model
// itself returns.
std::shared_ptr<PetGenesisModel>
IndexTabController::GetNextPet(const std::shared_ptr<PetGenesisModel>& model) const {
    const PetList* pets = PetsOf(_currentTag);
    if (!pets || pets->empty()) {
        return model;
    }
    auto at = std::find(pets->begin(), pets->end(), model);
    if (at == pets->end() || ++at == pets->end()) {
        return pets->front();
    }
    return *at;
}

// Steps back with the same wrap: the first pet and an unknown one both lead to the last.
std::shared_ptr<PetGenesisModel>
IndexTabController::GetPrevPet(const std::shared_ptr<PetGenesisModel>& model) const {
    const PetList* pets = PetsOf(_currentTag);
    if (!pets || pets->empty()) {
        return model;
    }
    auto at = std::find(pets->begin(), pets->end(), model);
    if (at == pets->end() || at == pets->begin()) {
        return pets->back();
    }
    return *(at - 1);
}

// Visits the wired parts and the card flag. The groups, keys and rest positions are not visited,
// as SetUp and Awake build them.
void IndexTabController::Reflect(engine::Visitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_petTagSliderArea", _petTagSliderArea);
    visitor.Field("_tagTypeSliderTemplate", _tagTypeSliderTemplate);
    visitor.Field("_horizontalLayout", _horizontalLayout);
    visitor.Field("_detailLibrary", _detailLibrary);
    visitor.Field("_currentPage", _currentPage);
    visitor.Field("_prevPage", _prevPage);
    visitor.Field("_nextPage", _nextPage);
    visitor.Field("_timeToSwipe", _timeToSwipe);
    visitor.Field("_tagSwipeTxt", _tagSwipeTxt);
    visitor.Field("_loadingPanel", _loadingPanel);
    visitor.Field("IsShowingPetDetail", IsShowingPetDetail);
}

} // namespace game::ui
