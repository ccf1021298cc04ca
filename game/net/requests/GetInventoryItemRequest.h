/*
 * Reads one page of the player's own items, sorted by name in ascending order. MakeQuery builds
 * the paging text without needing an object, and the constructor takes that text unchanged.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/QueryString.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/InventoryItemModel.h"

namespace game::net {

// GET "/api/v1/item/mine?limit=..&offset=..&sort_field=name&sort_direction=ASC".
class GetInventoryItemRequest
    : public BaseRequestV1<RequestResult<InventoryItemModel>, InventoryItemModel, NullRequestData> {
public:
    GetInventoryItemRequest(std::string url, Text query) : BaseRequestV1(std::move(url)) {
        _query = std::move(query);
    }

    // The query text: "limit={0}&offset={1}&sort_field=name&sort_direction=ASC" with the two numbers, each
    // value escaped.
    static std::string MakeQuery(std::int32_t limit, std::int32_t offset) {
        // Limit 20 and offset 40 give "limit=20&offset=40&sort_field=name&sort_direction=ASC". The
        // sort stays fixed, so successive pages ask for the same order; the numbers are not
        // range-checked here.
        return QueryString()
            .Add("limit", limit)
            .Add("offset", offset)
            .Add("sort_field", "name")
            .Add("sort_direction", "ASC")
            .Text();
    }

    std::string APIPath() const override { return "/item/mine"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
