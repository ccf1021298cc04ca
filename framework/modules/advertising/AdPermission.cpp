/*
 * Keeps permission values in a shared map from key to info object. A key starts at zero through
 * AddPermission, is changed by UpdatePermission and is compared with a minimum by
 * CheckForPermission. Changes reach every other holder of the same map.
 */
#include "framework/modules/advertising/AdPermission.h"

#include "engine/core/Log.h"

namespace framework::modules::advertising {

void AdPermission::AddPermission(const std::string& permissionKey) {
    // An existing key keeps its value, so adding it again does not reset it.
    if (!_permissions->Contains(permissionKey)) {
        _permissions->Append(permissionKey, std::make_shared<AdPermissionInfo>(permissionKey, 0.0f));
    }
}

bool AdPermission::UpdatePermission(const std::string& permissionKey, float value) {
    auto* info = _permissions->TryGet(permissionKey);
    if (!info) {
        engine::Log::Error("Ad permission " + permissionKey + " not found");
        return false;
    }
    // A known key may hold a null info, which is replaced; otherwise the object is edited in place
    // and pointers handed out earlier see the new value.
    if (!*info) {
        *info = std::make_shared<AdPermissionInfo>(permissionKey, value);
    } else {
        (*info)->value = value;
    }
    return true;
}

void AdPermission::RemovePermission(const std::string& permissionKey) {
    _permissions->Remove(permissionKey);
}

bool AdPermission::CheckForPermission(const std::string& permissionKey, float target) const {
    const auto* info = _permissions->TryGet(permissionKey);
    // The bound is inclusive: 2 meets a target of 2, 1.5 does not. A missing key fails even for
    // target 0.
    return info && *info && (*info)->value >= target;
}

std::shared_ptr<AdPermissionInfo> AdPermission::GetAdPermission(const std::string& permissionKey) const {
    const auto* info = _permissions->TryGet(permissionKey);
    return info ? *info : nullptr;
}

std::vector<std::shared_ptr<AdPermissionInfo>> AdPermission::GetAdPermissions() const {
    std::vector<std::shared_ptr<AdPermissionInfo>> result;
    result.reserve(_permissions->size());
    for (const auto& [key, info] : *_permissions) {
        result.push_back(info);
    }
    return result;
}

void AdPermission::SetDefaultData(std::shared_ptr<AdPermissionMap> permissions) {
    if (permissions) {
        _permissions = std::move(permissions);
    }
}

} // namespace framework::modules::advertising
