/*
 * Declares the event interfaces for ads, the player's age, cross-promotion and notifications.
 * Configurations are handed over as shared pointers, so sender and receiver can both keep them. No
 * call here returns a task, so there is nothing to await.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/bus/event_bus.h"
#include "core/types/age_status.h"

namespace ribbon {

class PreviewFrameForCrossPromo;
struct CrossPromoOffer;
struct CrossPromoOffersConfig;
struct NotificationsConfig;

struct IAdsController : EventInterface<IAdsController> {
  virtual void OnCrossPromoConfigLoad(std::shared_ptr<CrossPromoOffersConfig> offers) = 0;
  virtual void OnOpenDressUpScene() = 0;
  virtual void OnOpenContest() = 0;
};

struct IChildAgreement : EventInterface<IChildAgreement> {
  // The type needs its `ribbon::` prefix because, inside this struct, the plain name means the
  // method.
  virtual ribbon::AgeStatus AgeStatus() const = 0;
  virtual void OnSetAge(ribbon::AgeStatus ageStatus) = 0;
};

struct ICrossPromoManager : EventInterface<ICrossPromoManager> {
  // How many new cells a list of that many items needs. Destroys any surplus.
  virtual int GetCrossPromoCount(int frameListCount) = 0;
  // `GetCrossPromoCount` tells how many new cells are needed, so it comes before this call.
  virtual void AddCrossPromoFrames(const std::vector<Ref<PreviewFrameForCrossPromo>>& listFrames) = 0;
  virtual void SetNewOffer(Ref<PreviewFrameForCrossPromo> previewFrameForCrossPromo, bool isAfterClick) = 0;
  virtual void DestroyAllCrossPromo() = 0;
  virtual void SetConfig(std::shared_ptr<CrossPromoOffersConfig> config) = 0;
  virtual std::shared_ptr<CrossPromoOffer> GetGridRandomCrossPromo() = 0;
};

struct INotificationsManager : EventInterface<INotificationsManager> {
  virtual void OnDownloadNotificationConfig(std::shared_ptr<NotificationsConfig> config) = 0;
  virtual void OnChangeLanguage() = 0;
  virtual void OnDownloadImages() = 0;
  virtual bool isInicialised() const = 0;
};

}  // namespace ribbon
