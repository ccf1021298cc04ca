#pragma once

namespace framework::modules::advertising {

// The player's data-privacy consent as the advertiser and the networks hold it ("Unknow" until
// consent is first granted or revoked; the name is kept as the saved data spells it).
enum class ConsentStatus { Unknow = 0, Granted = 1, Revoked = 2 };

} // namespace framework::modules::advertising
