/*
 * Compares a charm's id with a given one; an absent id counts as empty text.
 */
#include "game/net/CharmModel.h"

#include "game/net/IdText.h"

namespace game::net {

bool CharmModel::IsExact(const std::string& id) const {
    return IdText::Equal(Id.value_or(""), id);
}

} // namespace game::net
