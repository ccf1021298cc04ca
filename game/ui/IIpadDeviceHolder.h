#pragma once

namespace game::ui {

// The game data holder's tablet flag, as the background scaler sets it and the battle camera reads it; the
// holder registers itself under this interface as "default".
class IIpadDeviceHolder {
public:
    virtual ~IIpadDeviceHolder() = default;
    virtual void SetIpadDevice() = 0;
    virtual bool IsIpadDevice() const { return false; }
};

} // namespace game::ui
