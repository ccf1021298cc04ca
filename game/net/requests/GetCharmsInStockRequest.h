/*
 * Reads the charms in stock, filtered by an is_full flag. A caller first makes the query with the
 * static MakeQuery, then hands it to the constructor, which stores it for the request.
 */
#pragma once

#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/NullRequestData.h"
#include "game/net/QueryString.h"
#include "game/net/RequestResult.h"
#include "game/net/responses/CharmInStockModel.h"

namespace game::net {

// GET "/api/v1/charm/charms-in-stock?is_full=..".
class GetCharmsInStockRequest
    : public BaseRequestV1<RequestResult<CharmInStockModel>, CharmInStockModel, NullRequestData> {
public:
    GetCharmsInStockRequest(std::string url, Text query) : BaseRequestV1(std::move(url)) {
        // Stored as given, with no escaping here, so the text must already be escaped, as
        // MakeQuery's result is.
        _query = std::move(query);
    }

    // The query text: "is_full=true" or "is_full=false", each value escaped.
    static std::string MakeQuery(bool isFull) { return QueryString().Add("is_full", isFull).Text(); }

    std::string APIPath() const override { return "/charm/charms-in-stock"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
