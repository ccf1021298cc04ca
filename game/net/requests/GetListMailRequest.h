/*
 * Reads one page of mails. The page is chosen through the query text from MakeQuery, while the
 * constructor leaves _requestData untouched although the class names GetListMailData as its data
 * type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/BaseRequestV1.h"
#include "game/net/QueryString.h"
#include "game/net/RequestResult.h"
#include "game/net/requestdata/GetListMailData.h"
#include "game/net/responses/GetListMailModel.h"

namespace game::net {

// GET "/api/v1/notifications/mails?limit=..&offset=..".
class GetListMailRequest
    : public BaseRequestV1<RequestResult<GetListMailModel>, GetListMailModel, GetListMailData> {
public:
    GetListMailRequest(std::string url, Text query) : BaseRequestV1(std::move(url)) {
        _query = std::move(query);
    }

    // The query text: "limit={0}&offset={1}" with the two numbers, each value escaped.
    static std::string MakeQuery(std::int32_t limit, std::int32_t offset) {
        // Limit 10 and offset 30 give "limit=10&offset=30"; no sort is sent, unlike in
        // GetInventoryItemRequest.
        return QueryString().Add("limit", limit).Add("offset", offset).Text();
    }

    std::string APIPath() const override { return "/notifications/mails"; }
    HTTPType Type() const override { return HTTPType::Get; }
};

} // namespace game::net
