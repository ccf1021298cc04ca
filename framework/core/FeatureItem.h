/*
 * Gives VirtualItem a distinct subtype with its own registered name, adding no members.
 */
#pragma once

#include "framework/core/VirtualItem.h"

namespace framework::core {

class FeatureItem : public VirtualItem {};

MENAGERIE_TYPE(FeatureItem, "framework::core::FeatureItem", VirtualItem)

} // namespace framework::core
