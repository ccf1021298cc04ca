/*
 * Settles how many units a bundle entry gives, either fixed or drawn from a range, and remembers
 * the last figure so that repeated reads agree until a recalculation is asked for.
 */
#include "framework/modules/exchange/BundleItem.h"

#include "engine/os/Random.h"

namespace framework::modules::exchange {

float BundleItem::GetQuantity(bool recalculate) {
    if (!recalculate && _finalQuantity > 0) {
        return _finalQuantity;
    }
    float drawn = quantity;
    if (useRange && floatingPoint) {
        drawn = engine::os::Random::Shared().Range(minQuantity, maxQuantity);
    } else if (useRange) {
        // Both bounds lose their fraction before the draw, so 1.5 to 4.9 becomes 1 to 4 and yields
        // 1, 2 or 3.
        drawn = static_cast<float>(
            engine::os::Random::Shared().Range(static_cast<int>(minQuantity), static_cast<int>(maxQuantity)));
    }
    _finalQuantity = drawn;
    return drawn;
}

void BundleItem::ChangeQuantity(float newQuantity) {
    useRange = false;
    _finalQuantity = newQuantity;
}

void BundleItem::Reflect(engine::Visitor& visitor) {
    visitor.Field("itemId", itemId);
    visitor.Field("probability", probability);
    visitor.Field("useRange", useRange);
    visitor.Field("floatingPoint", floatingPoint);
    visitor.Field("minQuantity", minQuantity);
    visitor.Field("maxQuantity", maxQuantity);
    visitor.Field("quantity", quantity);
}

} // namespace framework::modules::exchange
