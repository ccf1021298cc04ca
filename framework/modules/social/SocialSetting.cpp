/*
 * Passes the social configuration to a visitor, the base class first, so that links, version and
 * module settings are each visited by name.
 */
#include "framework/modules/social/SocialSetting.h"

namespace framework::modules::social {

void SocialSetting::Reflect(engine::Visitor& visitor) {
    core::BaseScriptableConfiguration::Reflect(visitor);
    visitor.Field("androidRateUrl", androidRateUrl);
    visitor.Field("iosRateUrl", iosRateUrl);
    visitor.Field("androidStoreUrl", androidStoreUrl);
    visitor.Field("iosStoreUrl", iosStoreUrl);
    visitor.Field("version", version);
    visitor.Field("moduleSettings", moduleSettings);
}

} // namespace framework::modules::social
