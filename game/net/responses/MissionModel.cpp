/*
 * Compares a mission's id through IdText, with a missing id treated as empty text.
 */
#include "game/net/responses/MissionModel.h"

#include "game/net/IdText.h"

namespace game::net {

bool MissionModel::IsExact(const std::string& id) const {
    return IdText::Equal(Id.value_or(""), id);
}

} // namespace game::net
