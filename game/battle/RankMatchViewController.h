#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ui/ViewBase.h"

namespace game::net {
class NetworkManager;
class PlayerModel;
} // namespace game::net

namespace game::ui {
class AudioManager;
class IScreenDataHolder;
} // namespace game::ui

namespace game::battle {

// The fields of a two-player ranked line-up display; nothing fills or opens it.
class RankMatchViewController : public game::ui::ViewBase {
public:
    bool Initialize() override { return true; }

    // The session's services, looked up on each use; none when missing.
    game::ui::AudioManager* GetAudioManager() const;
    game::ui::IScreenDataHolder* GetGameDataHolder() const;
    game::net::NetworkManager* GetNetworkManager() const;
    std::shared_ptr<game::net::PlayerModel> GetPlayerModel() const;

    void Reflect(engine::Visitor& visitor) override;

private:
    engine::Ref<engine::ui::RawImage> _playerAvatar;
    engine::Ref<engine::ui::Text> _playerName;
    engine::Ref<engine::ui::Text> _playerRankPoint;
    engine::Ref<engine::ui::RawImage> _enemyAvatar;
    engine::Ref<engine::ui::Text> _enemyName;
    engine::Ref<engine::ui::Text> _enemyRankPoint;
};

MENAGERIE_TYPE(RankMatchViewController, "game::battle::RankMatchViewController", game::ui::ViewBase)

} // namespace game::battle
