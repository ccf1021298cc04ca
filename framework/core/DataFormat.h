#pragma once

#include "engine/data/ObjectSerializer.h"

namespace framework::core {

// The save-file format of the serializer adapters: binary 0, JSON 1, nodes 2.
using DataFormat = engine::data::ObjectFormat;

} // namespace framework::core
