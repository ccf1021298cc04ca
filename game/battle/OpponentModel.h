#pragma once

#include "engine/core/Component.h"
#include "engine/core/Type.h"

// An empty component of the versus screen's layout: it has no fields and does nothing.
class OpponentModel : public engine::Component {};

MENAGERIE_TYPE(OpponentModel, "OpponentModel", engine::Component)
