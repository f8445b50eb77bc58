/*
 * Opens the legal pages at the addresses that the platform's market settings give, asked for at
 * each call.
 */
#include "navigation/windows/legal_links.h"

#include "core/platform/market_settings.h"
#include "device/device.h"

namespace ribbon {

void OpenPrivacyPolicy() { device::OpenUrl(MarketSettings::Platform().GetURLPrivacyPolicy()); }

void OpenTermsOfUse() { device::OpenUrl(MarketSettings::Platform().GetURLTermsOfUse()); }

}  // namespace ribbon
