/*
 * Measures what one scroll step costs in a recycling list, and fails the run if scrolling changes
 * the number of live objects. A data source describes the items and hands out the template, and
 * the benchmark wires view, viewport and content by hand. Two frames settle the list before the
 * objects are counted; each pass then moves the content and raises the scroll event without
 * ticking the app.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/modules/ui/RecycleScrollView.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using framework::modules::ui::IRecycleDataSource;
using framework::modules::ui::RecycleScrollItem;
using framework::modules::ui::RecycleScrollView;

// One item in four is 260 high and the rest 180, so the cells add up to 2,500 * 260 + 7,500 * 180
// = 2,000,000 units.
class Source : public IRecycleDataSource {
public:
    RecycleScrollItem* itemTemplate = nullptr;
    int filled = 0;
    int GetItemCount() override { return 10000; }
    void SetCell(RecycleScrollItem&, int) override { ++filled; }
    Vector2 CellSize(int index) override { return {1080, index % 4 == 0 ? 260.0f : 180.0f}; }
    RecycleScrollItem* GetTemplate(int) override { return itemTemplate; }
};

// One scroll event of a vertical view over 10,000 items of mixed heights: the content moves by a
// drag-sized step and the view recycles what left the viewport.
void BM_RecycleScrollEvent(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::App app;
    GameObject* root = GameObject::CreateWith<RectTransform>("List");
    // Kept inactive until the viewport, content and template are in place, so the list does not
    // become active half wired.
    root->SetActive(false);
    auto* scroll = root->AddComponent<engine::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* view = root->AddComponent<RecycleScrollView>();
    GameObject* viewportObject = GameObject::CreateWith<RectTransform>("Viewport", root->GetTransform());
    auto* viewport = static_cast<RectTransform*>(viewportObject->GetTransform());
    viewport->SetPivot({0, 1});
    viewport->SetSize({1080, 1920});
    auto* content = static_cast<RectTransform*>(
        GameObject::CreateWith<RectTransform>("Content", viewport)->GetTransform());
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    GameObject* templateObject = GameObject::CreateWith<RectTransform>("Item");
    templateObject->SetActive(false);
    Source source;
    source.itemTemplate = templateObject->AddComponent<RecycleScrollItem>();
    root->SetActive(true);
    view->SetDataSource(&source);
    view->InitView();
    app.Tick(1.0 / 60);
    app.Tick(1.0 / 60);
    size_t objects = engine::Runtime::Get().Objects().size();

    float end = content->Size().y - viewport->Size().y;
    float at = 0;
    float step = static_cast<float>(state.range(0));
    for (auto _ : state) {
        at += step;
        // Past either end the direction turns and the content lands one step back from where it
        // was: with end 1000 and step 400, 800 becomes 1200, then 1200 - 800 = 400.
        if (at > end || at < 0) {
            step = -step;
            at += 2 * step;
        }
        content->SetAnchoredPosition({0, at});
        scroll->OnValueChanged().Invoke(scroll->NormalizedPosition());
    }
    size_t created = engine::Runtime::Get().Objects().size() - objects;
    state.counters["pool"] = static_cast<double>(view->Items().size());
    state.counters["objects_created"] = static_cast<double>(created);
    if (created != 0) {
        state.SkipWithError("scrolling created objects");
    }
}
// A step of 4000 is more than twice the 1920 viewport, so no item in view before it is still in
// view after it.
BENCHMARK(BM_RecycleScrollEvent)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
