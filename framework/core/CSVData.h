#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"

namespace framework::core {

// A comma-separated table: each row key with the row's other cells, in row order.
class CSVData : public engine::Reflectable {
public:
    engine::OrderedMap<std::string, std::vector<std::string>> datas;

    void Reflect(engine::Visitor& visitor) override { visitor.Field("datas", datas); }
};

MENAGERIE_TYPE(CSVData, "framework::core::CSVData", engine::Reflectable)

} // namespace framework::core
