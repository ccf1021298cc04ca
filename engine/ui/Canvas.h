#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// The root of a UI tree. It sizes its RectTransform to the screen (divided by the scaler's
// factor). Overlay canvases are drawn over everything, by sort order; camera canvases stand in
// front of their camera in world units and sort with the world's sprites by sorting layer and order.
class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    world::Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(world::Camera* camera) { _worldCamera = camera; }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d) { _planeDistance = d; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    // Whether the event system hit-tests this canvas at all.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    float ScaleFactor() const;
    RectTransform* GetRectTransform() const;
    // The camera a camera-space canvas is drawn with; none when it draws as an overlay.
    world::Camera* EffectiveCamera() const;

    // World point of this canvas <-> screen pixel (origin bottom-left).
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(const Vector2& screen) const;

    // Fits the root rectangle to the screen; the UI update calls it every frame.
    void UpdateRootTransform();

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<world::Camera> _worldCamera;
    float _planeDistance = 100;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _blocksRaycasts = true;
};

MENAGERIE_TYPE(Canvas, "engine::ui::Canvas", Component)

} // namespace engine::ui
