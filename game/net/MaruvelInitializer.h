#pragma once

#include "framework/core/ApplicationStartLoader.h"

namespace game::net {

// An empty step that joins the storage, manifest, actor and sound steps: it completes when the loader runs
// it, which is only after those four have completed.
class MaruvelInitializer : public framework::core::ApplicationStartLoader {
public:
    std::vector<engine::Type> DependenciesType() const override;
    engine::Routine InitializeBody() override;
};

MENAGERIE_TYPE(MaruvelInitializer, "game::net::MaruvelInitializer", framework::core::ApplicationStartLoader)

} // namespace game::net
