/*
 * Sets the calls every social network must offer, so that ISocialManager can hold different
 * networks through one pointer type and find each by its runtime type.
 */
#pragma once

#include "framework/modules/social/ILoginData.h"
#include "framework/modules/social/SocialResult.h"

namespace framework::modules::social {

// One social network.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    virtual void Initialize() = 0;
    virtual void Login(const ILoginData* loginData, SocialResultCallback callback) = 0;
    virtual void Logout() = 0;
};

} // namespace framework::modules::social
