/*
 * Reads the settings from JSON that may hold comments, and writes them back. FromJSON strips the
 * comments and hands what is left to the record reader. ToJSON starts its text with a comment
 * line, so that text has to come back through FromJSON and not through a plain JSON parser.
 */
#include "core/settings/application_settings.h"

#include "engine/data/records.h"

namespace ribbon {

namespace {

// A "//" inside a string, as in an address, is no comment.
std::string WithoutComments(std::string_view json) {
  std::string rest;
  bool isInString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (!isInString && json.substr(i).starts_with("//")) {
      // Stops on the newline, which is then copied below, so a comment does not join two lines. A
      // comment that runs to the end of the text ends the copy.
      i = json.find('\n', i);
      if (i == std::string_view::npos) break;
    }
    rest += json[i];
    if (json[i] == '"') isInString = !isInString;
    // A backslash takes the next character with it, so the inner quote of "a\"//b" does not end
    // the string and the "//" after it stays.
    if (isInString && json[i] == '\\' && i + 1 < json.size()) rest += json[++i];
  }
  return rest;
}

}  // namespace

ApplicationSettings ApplicationSettings::FromJSON(std::string_view json) {
  return FromJson<ApplicationSettings>(WithoutComments(json), "settings");
}

std::string ApplicationSettings::ToJSON(const ApplicationSettings& settings) {
  // The newline ends the comment; without it the JSON would be stripped along with it.
  return "// MAGICALLY CREATED BY SKYNET! DO NOT CHANGE!\n" + ToJson(settings);
}

void ApplicationSettings::DeclareFields(Fields& fields) {
  fields("platform", platform);
  fields("versionLabel", versionLabel);
  fields("contentUpdateURL", contentUpdateURL);
  fields("crossPromoURL", crossPromoURL);
  fields("externalSettingsURL", externalSettingsURL);
  fields("palette", palette);
  fields("skin", skin);
  fields("voiceEnabled", voiceEnabled);
  fields("galleryEnabled", galleryEnabled);
  fields("multiScrollGalleryEnabled", multiScrollGalleryEnabled);
  fields("imagesLockedByVideo", imagesLockedByVideo);
  fields("disableNotifications", disableNotifications);
  fields("familyFriendly", familyFriendly);
  fields("admobEnabled", admobEnabled);
  fields("admobAppId", admobAppId);
  fields("admobBannerId", admobBannerId);
  fields("admobInterstitialId", admobInterstitialId);
  fields("dailyVideoEnabled", dailyVideoEnabled);
  fields("admobDailyRewardedVideoId", admobDailyRewardedVideoId);
  fields("crossPromoFullscreensEnabled", crossPromoFullscreensEnabled);
  fields("crossPromoCreativeConfigUrl", crossPromoCreativeConfigUrl);
  fields("dailyContentUrl", dailyContentUrl);
  fields("privacyPolicyLink", privacyPolicyLink);
  fields("termsOfUseLink", termsOfUseLink);
  fields("instagramAccountName", instagramAccountName);
  fields("instagramLink", instagramLink);
  fields("rateUsEnabled", rateUsEnabled);
}

}  // namespace ribbon
