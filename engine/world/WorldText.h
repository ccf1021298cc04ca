#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/TextAnchor.h"

namespace engine::world {

// Text placed in the world (health and attack numbers over a figure). Its font size is in
// pixels at 100 pixels per world unit, scaled by the transform; it sorts like a sprite.
class WorldText : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Visitor& visitor) override;

private:
    std::string _text;
    int _fontSize = 32;
    Color _color;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    bool _richText = true;
    bool _bold = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

MENAGERIE_TYPE(WorldText, "engine::world::WorldText", Component)

} // namespace engine::world
