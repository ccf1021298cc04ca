/*
 * Three page objects stand in for however many tags there are: a current, a previous and a next
 * one, each with an x origin kept beside it. The pets are held apart from the pages, as one full
 * list, an ordered map from tag to pets, and a list of tag keys. Scene objects enter through
 * SetParts as plain pointers, are kept as Ref members, and leave through the accessors as plain
 * pointers again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/net/Models/PetGenesisModel.h"
#include "game/net/WireTypes.h"
#include "game/ui/PetDetailLibrary.h"
#include "game/ui/PetLibraryPage.h"
#include "game/ui/PetTagPageType.h"

namespace game::ui {

// The pet index tab of the library: every catalogue pet, one page per tag (in the order the tags first
// appear) with a row per tier. The player steps or swipes from tag to tag, wrapping around; a tap on a pet
// opens its detail card.
class IndexTabController : public engine::Component {
public:
    using PetList = std::vector<std::shared_ptr<game::net::Models::PetGenesisModel>>;

    void InitData();
    void SetDataByTag(const std::string& tag);
    void InitOutSidePage(const std::string& centerTag);
    // Both tag lookups are const and answer for the tag passed in, so asking for a neighbour does
    // not move the current tag.
    std::string GetNextTag(const std::string& tag) const;
    std::string GetPrevTag(const std::string& tag) const;
    void SetCurrentSlider(const std::string& tag);
    void MoveNextPage();
    void MovePrevPage();
    void OnNextTag();
    void OnPreTag();
    void OnDraggingPage(float diff);
    void ShowPetDetail(std::shared_ptr<game::net::Models::PetGenesisModel> pet);
    std::shared_ptr<game::net::Models::PetGenesisModel>
    GetNextPet(const std::shared_ptr<game::net::Models::PetGenesisModel>& model) const;
    std::shared_ptr<game::net::Models::PetGenesisModel>
    GetPrevPet(const std::shared_ptr<game::net::Models::PetGenesisModel>& model) const;

    // The detail card is open (from a cell's tap to the end of the card's closing move).
    bool IsShowingPetDetail = false;

    // The returned reference is to the live member. Copy the string if the old tag is still needed
    // after a page change.
    const std::string& CurrentTag() const { return _currentTag; }
    const std::vector<std::string>& TagKeys() const { return _petTagKeys; }
    bool IsPending() const { return _isPending; }
    // The page accessors return null until a page has been assigned, so callers must check.
    PetLibraryPage* CurrentPage() const { return _currentPage.Get(); }
    PetLibraryPage* PrevPage() const { return _prevPage.Get(); }
    PetLibraryPage* NextPage() const { return _nextPage.Get(); }
    PetDetailLibrary* DetailCard() const { return _detailLibrary.Get(); }
    const std::vector<engine::Ref<PetTagPageType>>& TagIcons() const { return _petTagTypeImages; }
    engine::GameObject* LoadingPanel() const { return _loadingPanel.Get(); }
    bool IsLoaded() const { return _isLoaded; }

    void Awake() override;
    void OnEnable() override;

    // Scene set-up.
    struct Parts {
        engine::Transform* petTagSliderArea = nullptr;
        PetTagPageType* tagTypeSliderTemplate = nullptr;
        engine::ui::HorizontalLayoutGroup* horizontalLayout = nullptr;
        PetDetailLibrary* detailLibrary = nullptr;
        PetLibraryPage* currentPage = nullptr;
        PetLibraryPage* prevPage = nullptr;
        PetLibraryPage* nextPage = nullptr;
        // The same 0.3 is also the initial value of _timeToSwipe. Change both together, or a
        // controller without SetParts will differ from one given default Parts.
        float timeToSwipe = 0.3f;
        engine::ui::Text* tagSwipeTxt = nullptr;
        engine::GameObject* loadingPanel = nullptr;
    };
    void SetParts(const Parts& parts);

    void Reflect(engine::Visitor& visitor) override;

private:
    // It returns a task, so its work may still be unfinished when the call returns.
    engine::Task<void> SetUp();
    // A pointer avoids copying the list and leaves room for a null answer, so test it before use.
    const PetList* PetsOf(const std::string& tag) const;
    float RestingX(const engine::Ref<PetLibraryPage>& page) const;
    void Place(PetLibraryPage* page, float x);

    engine::Ref<engine::Transform> _petTagSliderArea;
    engine::Ref<PetTagPageType> _tagTypeSliderTemplate;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _horizontalLayout;
    engine::Ref<PetDetailLibrary> _detailLibrary;
    engine::Ref<PetLibraryPage> _currentPage;
    engine::Ref<PetLibraryPage> _prevPage;
    engine::Ref<PetLibraryPage> _nextPage;
    float _timeToSwipe = 0.3f;
    engine::Ref<engine::ui::Text> _tagSwipeTxt;
    engine::Ref<engine::GameObject> _loadingPanel;

    // The elements are shared pointers, so this list and the per-tag lists can hold the same
    // models without duplicating them.
    PetList _allData;
    engine::OrderedMap<std::string, PetList> _dicDatasByTag;
    std::vector<std::string> _petTagKeys;
    std::vector<engine::Ref<PetTagPageType>> _petTagTypeImages;
    engine::Ref<PetTagPageType> _currentPageTag;
    std::string _currentTag;
    float _centerPageOriginPosX = 0;
    float _previousPageOriginPosX = 0;
    float _nextPageOriginPosX = 0;
    bool _isPending = false;
    bool _isLoading = false;
    bool _isLoaded = false;
};

MENAGERIE_TYPE(IndexTabController, "game::ui::IndexTabController", engine::Component)

} // namespace game::ui
