// Server replies: the first byte picks the reply kind, the rest is the body. Every kind a request decodes is
// here, in its envelope. A reply that decodes must write back to JSON that decodes again to the same JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/net/BaseResponseModel.h"
#include "game/net/CharmModel.h"
#include "game/net/ErrorData.h"
#include "game/net/FightModel.h"
#include "game/net/RequestResult.h"
#include "game/net/RequestResults.h"
#include "game/net/UserModel.h"
#include "game/net/WireCodec.h"
#include "game/net/responses/AddAllCharmModel.h"
#include "game/net/responses/AddEquipmentCharmModel.h"
#include "game/net/responses/BuyCharmModel.h"
#include "game/net/responses/BuyExpModel.h"
#include "game/net/responses/BuyPetModel.h"
#include "game/net/responses/CharmInShopModel.h"
#include "game/net/responses/CharmInStockModel.h"
#include "game/net/responses/CheckMaintenanceModeModel.h"
#include "game/net/responses/CheckMissionProgressModel.h"
#include "game/net/responses/ForceUpdateModel.h"
#include "game/net/responses/FreezeShopModel.h"
#include "game/net/responses/GameConfigModel.h"
#include "game/net/responses/GetListMailModel.h"
#include "game/net/responses/GetPetByNameModel.h"
#include "game/net/responses/GetPetGenesisModel.h"
#include "game/net/responses/InventoryItemModel.h"
#include "game/net/responses/LevelUpPetModel.h"
#include "game/net/responses/LoginModel.h"
#include "game/net/responses/MissionClaimModel.h"
#include "game/net/responses/MissionMineModel.h"
#include "game/net/responses/RacerResponseModel.h"
#include "game/net/responses/RegisterModel.h"
#include "game/net/responses/RemoveEquipmentCharmModel.h"
#include "game/net/responses/RollInTutorialModel.h"
#include "game/net/responses/RollModel.h"
#include "game/net/responses/SellCharmModel.h"
#include "game/net/responses/SellPetModel.h"
#include "game/net/responses/SetPlayerProfileModel.h"
#include "game/net/responses/StartRoundModel.h"
#include "game/net/responses/SwapPetModel.h"
#include "game/net/responses/UpgradeTierModel.h"
#include "game/net/responses/UseCharmModel.h"
#include "game/net/responses/UserOREAvartarModel.h"
#include "game/net/responses/UserOREInfoModel.h"

using namespace game::net;

namespace {

// Takes one body through decode, encode, decode, encode and compares the two JSON texts, so the
// models need no equality operator. The body itself is not compared with the output, so spacing or
// field order in the input does not matter.
template <class T> void Check(std::string_view body) {
    std::string error;
    auto model = WireCodec::Decode<T>(body, &error);
    // Arbitrary input often fails to decode, which is a normal end; the round trip is demanded
    // only after a success.
    if (!model) {
        return;
    }
    std::string written = WireCodec::Encode(*model);
    auto again = WireCodec::Decode<T>(written, &error);
    // The null test must stay first, since the comparison dereferences the second model.
    if (!again || WireCodec::Encode(*again) != written) {
        std::abort(); // what the client writes it must read back
    }
}

// Turns a compile-time list of types into something a run-time number can choose from. A type's
// place in the list is its index.
template <class... T> struct Kinds {
    static constexpr std::size_t Count = sizeof...(T);
    // An index of Count or more matches no type and runs nothing, so the caller reduces it first.
    static void Run(std::size_t index, std::string_view body) {
        // The comma fold runs left to right and raises i once per type, so at most one comparison
        // holds. With index 2, i is compared as 0, 1 and then 2, and the third type is checked;
        // the others evaluate an empty void expression.
        std::size_t i = 0;
        ((i++ == index ? Check<T>(body) : void()), ...);
    }
};

using Replies =
    Kinds<RequestResult<BaseResponseModel>, RequestResult<FightModel>, RequestResult<UserModel>,
          RequestResult<AddAllCharmModel>, RequestResult<AddEquipmentCharmModel>,
          RequestResult<BuyCharmModel>, RequestResult<BuyExpModel>, RequestResult<BuyPetModel>,
          RequestResult<CharmInShopModel>, RequestResult<CharmInStockModel>,
          RequestResult<CheckMaintenanceModeModel>, RequestResult<CheckMissionProgressModel>,
          RequestResult<ForceUpdateModel>, RequestResult<FreezeShopModel>, RequestResult<GameConfigModel>,
          RequestResult<GetListMailModel>, RequestResult<GetPetByNameModel>,
          RequestResult<GetPetGenesisModel>, RequestResult<InventoryItemModel>,
          RequestResult<LevelUpPetModel>, RequestResult<LoginModel>, RequestResult<MissionClaimModel>,
          RequestResult<MissionMineModel>, RequestResult<RacerResponseModel>, RequestResult<RegisterModel>,
          RequestResult<RemoveEquipmentCharmModel>, RequestResult<RollInTutorialModel>,
          RequestResult<RollModel>, RequestResult<SellCharmModel>, RequestResult<SellPetModel>,
          RequestResult<SetPlayerProfileModel>, RequestResult<StartRoundModel>, RequestResult<SwapPetModel>,
          RequestResult<UpgradeTierModel>, RequestResult<UseCharmModel>, RequestResult<UserOREAvartarModel>,
          RequestResult<UserOREInfoModel>, RequestResults<CharmModel>, ErrorData>;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no kind to pick.
    if (size == 0) {
        return 0;
    }
    // A one-byte input gives an empty body, which is still decoded.
    std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The modulo lets any byte pick a valid kind: with the 39 kinds listed, byte 41 gives 2, the
    // UserModel envelope. Adding or reordering kinds changes what existing inputs select.
    Replies::Run(data[0] % Replies::Count, body);
    return 0;
}
