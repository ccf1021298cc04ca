#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/advertising/AdPermissionInfo.h"

namespace framework::modules::advertising {

// The player's permission values, which placements demand minimums of.
class IAdPermission {
public:
    virtual ~IAdPermission() = default;
    // The live map itself.
    virtual std::shared_ptr<AdPermissionMap> Permissions() const = 0;
    // Adds the key at 0 unless it is present (an existing value is kept).
    virtual void AddPermission(const std::string& permissionKey) = 0;
    // Sets the value of an existing key; a key that is not present is refused (false, logged).
    virtual bool UpdatePermission(const std::string& permissionKey, float value) = 0;
    virtual void RemovePermission(const std::string& permissionKey) = 0;
    // True when the key is present with a value of at least target.
    virtual bool CheckForPermission(const std::string& permissionKey, float target) const = 0;
    virtual std::shared_ptr<AdPermissionInfo> GetAdPermission(const std::string& permissionKey) const = 0;
    virtual std::vector<std::shared_ptr<AdPermissionInfo>> GetAdPermissions() const = 0;
    // Installs the given map object itself (no copy); none is ignored.
    virtual void SetDefaultData(std::shared_ptr<AdPermissionMap> permissions) = 0;
};

} // namespace framework::modules::advertising
