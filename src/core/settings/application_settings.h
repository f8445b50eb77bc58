/*
 * Holds the settings as private members that other code reads through getters. An object comes
 * from FromJSON, or has the defaults below when it is merely constructed. DeclareFields links the
 * members to their JSON keys, so a new setting needs a member, a line there and a getter.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Fields;
}

namespace ribbon {

// The resource "settings": JSON that may hold "//" comments.
class ApplicationSettings {
 public:
  // Strips the comments before it parses, so plain and commented JSON both work.
  static ApplicationSettings FromJSON(std::string_view json);
  static std::string ToJSON(const ApplicationSettings& settings);

  const std::string& Platform() const { return platform; }
  const std::string& VersionLabel() const { return versionLabel; }
  const std::string& ContentUpdateURL() const { return contentUpdateURL; }
  const std::string& CrossPromoURL() const { return crossPromoURL; }
  const std::string& ExternalSettingsURL() const { return externalSettingsURL; }
  // The member and the JSON key are just "palette"; this getter and the next add "Path" to the
  // name.
  const std::string& PalettePath() const { return palette; }
  const std::string& SkinPath() const { return skin; }
  bool VoiceEnabled() const { return voiceEnabled; }
  bool GalleryEnabled() const { return galleryEnabled; }
  bool MultiScrollGalleryEnabled() const { return multiScrollGalleryEnabled; }
  bool ImagesLockedByVideo() const { return imagesLockedByVideo; }
  // True means off here, so the default of false does not disable notifications.
  bool DisableNotifications() const { return disableNotifications; }
  bool FamilyFriendly() const { return familyFriendly; }
  bool AdmobEnabled() const { return admobEnabled; }
  const std::string& AdmobAppId() const { return admobAppId; }
  const std::string& AdmobBannerId() const { return admobBannerId; }
  const std::string& AdmobInterstitialId() const { return admobInterstitialId; }
  bool DailyVideoEnabled() const { return dailyVideoEnabled; }
  const std::string& AdmobDailyRewardedVideoId() const { return admobDailyRewardedVideoId; }
  bool CrossPromoFullscreensEnabled() const { return crossPromoFullscreensEnabled; }
  // The getter ends in "URL" but the member and its JSON key end in "Url", as with DailyContentURL
  // below.
  const std::string& CrossPromoCreativeConfigURL() const { return crossPromoCreativeConfigUrl; }
  const std::string& DailyContentURL() const { return dailyContentUrl; }
  const std::string& PrivacyPolicyLink() const { return privacyPolicyLink; }
  const std::string& TermsOfUseLink() const { return termsOfUseLink; }
  const std::string& InstagramAccountName() const { return instagramAccountName; }
  const std::string& InstagramLink() const { return instagramLink; }
  bool RateUsEnabled() const { return rateUsEnabled; }
  // Needs both the link and the account name; if either is empty, the answer is false.
  bool HasInstagram() const { return !instagramLink.empty() && !instagramAccountName.empty(); }

  void DeclareFields(Fields& fields);
  // Compares member by member, so a new member joins the comparison by itself.
  bool operator==(const ApplicationSettings&) const = default;

 private:
  std::string platform;
  std::string versionLabel;
  std::string contentUpdateURL;
  std::string crossPromoURL;
  std::string externalSettingsURL;
  std::string palette;
  std::string skin;
  bool voiceEnabled = false;
  bool galleryEnabled = false;
  bool multiScrollGalleryEnabled = false;
  // Starts true, as rateUsEnabled does; the other switches start false.
  bool imagesLockedByVideo = true;
  bool disableNotifications = false;
  bool familyFriendly = false;
  bool admobEnabled = false;
  std::string admobAppId;
  std::string admobBannerId;
  std::string admobInterstitialId;
  bool dailyVideoEnabled = false;
  std::string admobDailyRewardedVideoId;
  bool crossPromoFullscreensEnabled = false;
  std::string crossPromoCreativeConfigUrl;
  std::string dailyContentUrl;
  std::string privacyPolicyLink;
  std::string termsOfUseLink;
  std::string instagramAccountName;
  std::string instagramLink;
  bool rateUsEnabled = true;
};

}  // namespace ribbon
