#pragma once

#include <string>

#include "engine/core/Reflect.h"

namespace framework::modules::exchange {

// One reward entry of a bundle tier. Entries live in the loaded pack record, so a drawn quantity
// stays on the entry for the rest of the run and later openings see it.
class BundleItem : public engine::Reflectable {
public:
    std::string itemId;
    // The entry's weight within its tier.
    float probability = 0;
    // Draw the quantity between minQuantity and maxQuantity instead of taking quantity.
    bool useRange = false;
    // With useRange: a float quantity; otherwise an integer one (the upper bound excluded).
    bool floatingPoint = false;
    float minQuantity = 0;
    float maxQuantity = 1;
    float quantity = 0;

    // The last drawn quantity unless recalculate is set or nothing positive was drawn yet.
    virtual float GetQuantity(bool recalculate);
    // Makes the entry a fixed one holding this quantity.
    virtual void ChangeQuantity(float newQuantity);

    void Reflect(engine::Visitor& visitor) override;

private:
    // 0 or less counts as not drawn.
    float _finalQuantity = -1;
};

MENAGERIE_TYPE(BundleItem, "framework::modules::exchange::BundleItem")

} // namespace framework::modules::exchange
