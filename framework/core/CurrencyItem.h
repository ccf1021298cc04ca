/*
 * Gives currency items their own registered type, adding no members to the virtual item.
 */
#pragma once

#include "framework/core/VirtualItem.h"

namespace framework::core {

class CurrencyItem : public VirtualItem {};

MENAGERIE_TYPE(CurrencyItem, "framework::core::CurrencyItem", VirtualItem)

} // namespace framework::core
