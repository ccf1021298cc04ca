#pragma once

namespace framework::modules::advertising {

// The default layouts of the cross-promotion screens, as prefabs: "CrossPromoteViewManager" (an overlay
// canvas above everything with a portrait and a landscape root) and "CrossPromoteInterstitialAdView"
// (the full-screen picture, its tap area and a close button in the top-right corner).
class CrossPromoteViewPrefabs {
public:
    static constexpr const char* ViewManager = "CrossPromoteViewManager";
    static constexpr const char* InterstitialView = "CrossPromoteInterstitialAdView";

    // Registers each that no prefab of its name stands for yet.
    static void Register();
};

} // namespace framework::modules::advertising
