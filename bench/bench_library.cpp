#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiTree.h"
#include "engine/world/Screen.h"
#include "engine/world/Texture.h"
#include "framework/core/ServiceLocator.h"
#include "game/ui/IScreenDataHolder.h"
#include "game/ui/IndexTabController.h"
#include "game/ui/LibraryViewController.h"
#include "game/ui/LibraryViewPrefab.h"
#include "game/ui/PetLibraryPage.h"
#include "game/ui/PoolingManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewManagerPrefab.h"

namespace {

using game::net::Models::PetGenesisModel;

constexpr int Tags = 10;
constexpr int PetsPerTag = 30;
constexpr double FrameSeconds = 1.0 / 60.0;

// A catalogue of 300 pets, 30 of each of ten tags over the six tiers, with their pictures at hand (as after
// the first download, from the file cache).
class Catalogue : public game::ui::IScreenDataHolder {
public:
    Catalogue() {
        _pets = std::make_shared<std::vector<std::shared_ptr<PetGenesisModel>>>();
        for (int i = 0; i < Tags * PetsPerTag; ++i) {
            auto pet = std::make_shared<PetGenesisModel>();
            pet->Id = "pet-" + std::to_string(i);
            pet->Name = "Pet " + std::to_string(i);
            pet->PetTag = "TAG" + std::to_string(i % Tags);
            pet->Tier = 1 + (i / Tags) % 6;
            pet->Level = 1;
            pet->AttackPower = 1 + i % 9;
            pet->Health = 1 + i % 7;
            pet->ImageUrl = "/images/pets/pet-" + std::to_string(i) + ".png";
            auto effect = std::make_shared<game::net::Models::EffectDescription>();
            effect->Key = "pet_effect_" + std::to_string(i);
            pet->Descriptions =
                std::make_shared<std::vector<std::shared_ptr<game::net::Models::EffectDescription>>>(1,
                                                                                                     effect);
            _pets->push_back(pet);
        }
        _picture = engine::world::Texture::FromRgba(128, 128, std::vector<uint8_t>(128 * 128 * 4, 200));
    }

    bool IsGuest() const override { return false; }
    void SetIsGuest(bool) override {}
    bool IsLogin() const override { return true; }
    void SetIsLogin(bool) override {}
    const game::net::ModelList<PetGenesisModel>& ListPetGenesisModels() const override { return _pets; }
    const game::net::ModelList<game::net::CharmModel>& ListCharmGenesisModels() const override {
        return _charms;
    }
    engine::Task<bool> InitPetGenesisData() override { co_return true; }
    engine::Task<void> InitCharmGenesisData() override { co_return; }
    void DownloadImage(TextureCallback callback, std::string, std::string) override {
        if (callback) {
            callback(_picture);
        }
    }
    std::shared_ptr<engine::world::Sprite> GetTierCharmSprite(const std::string&, bool) override {
        return nullptr;
    }

private:
    game::net::ModelList<PetGenesisModel> _pets;
    game::net::ModelList<game::net::CharmModel> _charms;
    std::shared_ptr<engine::world::Texture> _picture;
};

// The menu scene's view manager with the library screen at 1920x1080. Each frame ends with the UI laid out;
// drawn frames are also drawn, in software into memory (a window's renderer draws on the graphics card).
struct LibraryScene {
    engine::App app;
    std::unique_ptr<engine::render::Renderer> renderer; // also measures the texts for the layout
    Catalogue catalogue;
    bool draw = false;
    engine::GameObject* pool = nullptr;
    game::ui::ViewManager* views = nullptr;
    game::ui::LibraryViewController* library = nullptr;

    explicit LibraryScene(bool drawn) : draw(drawn) {
        engine::Log::SetStderrEnabled(false);
        engine::world::Screen::ResetState();
        renderer = engine::render::Renderer::CreateOffscreen(1920, 1080);
        NewPool();
        engine::SceneManager::Register("Library", [this] {
            views = game::ui::ViewManagerPrefab::Build();
            library = game::ui::LibraryViewPrefab::Build(views->GetTransform());
        });
    }
    ~LibraryScene() {
        engine::SceneManager::ClearRegistrations();
        framework::core::ServiceLocator::Clear();
    }
    // The client's pool of reused objects, as the loading scene leaves it: empty. It holds the pet cells the
    // pages give back.
    void NewPool() {
        if (pool) {
            engine::Destroy(pool); // takes the service registry with it
            app.Tick(FrameSeconds);
        }
        pool = engine::GameObject::Create("PoolingManager");
        pool->AddComponent<game::ui::PoolingManager>();
        framework::core::ServiceLocator::Add<game::ui::IScreenDataHolder>(&catalogue, true, "default");
    }
    void Frame(double seconds = FrameSeconds) {
        app.Tick(seconds);
        if (draw) {
            renderer->RenderFrame();
        } else {
            engine::ui::UiTree::UpdateLayout();
        }
    }
    // A library as the scene builds it (wired before anything wakes): closed, its pet index not yet filled.
    void Build() {
        engine::SceneManager::LoadScene("Library");
        Frame();
    }
    // Opened on its pet index, which fills its three pages (the first tag's and its neighbours'), and its
    // first frame.
    void Open() {
        library->GetGameObject()->SetActive(true);
        library->ShowPetIndexTab();
        Frame();
    }
};

// From the closed screen to the first frame that shows the pet index with its pages filled. Cold: the
// session's first opening, the pool of pet cells empty (each cell it is asked for also starts making spares,
// one a frame). Warm: a later opening, the pool holding cells enough.
void BM_LibraryOpen(benchmark::State& state) {
    LibraryScene scene(state.range(0) != 0);
    const bool warm = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (warm && scene.library && scene.library->IndexTab()->IsLoaded()) {
            // The last opening's cells back in the pool, and its spares made.
            game::ui::IndexTabController* index = scene.library->IndexTab();
            for (game::ui::PetLibraryPage* page :
                 {index->PrevPage(), index->CurrentPage(), index->NextPage()}) {
                for (int r = 0; r < game::ui::PetLibraryPage::TierRows; ++r) {
                    page->Row(r)->Reset();
                }
            }
            for (int i = 0; i < 6; ++i) {
                scene.Frame();
            }
        } else {
            scene.NewPool();
        }
        scene.Build();
        state.ResumeTiming();
        scene.Open();
        state.PauseTiming();
        if (scene.library->IndexTab()->NextPage()->PetTag() != "TAG1") {
            state.SkipWithError("the pet index did not fill");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LibraryOpen)
    ->ArgNames({"drawn", "warm"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// One turn to the next tag: the swipe started and run to its end in one frame, the frame that fills the page
// now coming next (with the cells the page going away gave back to the pool). The frames in between only move
// the pages (see BM_LibrarySwipeFrame).
void BM_LibraryTurnPage(benchmark::State& state) {
    LibraryScene scene(state.range(0) != 0);
    scene.Build();
    scene.Open();
    game::ui::IndexTabController* index = scene.library->IndexTab();
    int turns = 0;
    for (auto _ : state) {
        index->OnNextTag();
        scene.Frame(1.0);
        ++turns;
    }
    if (index->CurrentTag() != "TAG" + std::to_string(turns % Tags)) {
        state.SkipWithError("the pages did not turn");
    }
}
BENCHMARK(BM_LibraryTurnPage)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame of the swipe in between: the pages move, nothing is filled.
void BM_LibrarySwipeFrame(benchmark::State& state) {
    LibraryScene scene(state.range(0) != 0);
    scene.Build();
    scene.Open();
    game::ui::IndexTabController* index = scene.library->IndexTab();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Frame(1.0); // ends the previous swipe
        index->OnNextTag();
        state.ResumeTiming();
        scene.Frame();
    }
}
BENCHMARK(BM_LibrarySwipeFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
