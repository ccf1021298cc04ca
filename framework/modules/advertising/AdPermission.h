/*
 * Implements the permission store over a map held by shared pointer, which callers can obtain or
 * replace as a whole.
 */
#pragma once

#include "framework/modules/advertising/IAdPermission.h"

namespace framework::modules::advertising {

class AdPermission : public IAdPermission {
public:
    // Hands out the live map, not a copy, so a caller's edits change the permissions.
    std::shared_ptr<AdPermissionMap> Permissions() const override { return _permissions; }
    void AddPermission(const std::string& permissionKey) override;
    bool UpdatePermission(const std::string& permissionKey, float value) override;
    void RemovePermission(const std::string& permissionKey) override;
    bool CheckForPermission(const std::string& permissionKey, float target) const override;
    std::shared_ptr<AdPermissionInfo> GetAdPermission(const std::string& permissionKey) const override;
    std::vector<std::shared_ptr<AdPermissionInfo>> GetAdPermissions() const override;
    void SetDefaultData(std::shared_ptr<AdPermissionMap> permissions) override;

private:
    // Starts as an empty map, and SetDefaultData ignores null, so the methods dereference it
    // without a check.
    std::shared_ptr<AdPermissionMap> _permissions = std::make_shared<AdPermissionMap>();
};

} // namespace framework::modules::advertising
