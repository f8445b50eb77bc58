/*
 * Declares the event interfaces of the doll contest: its state, its images and the photo that is
 * sent in. Server answers enter as text through the `OnRequest` calls, and the getters give the
 * resulting state. Slow steps, such as sending a doll or fetching an image, return tasks to await.
 * Pictures are passed as shared textures.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bus/event_bus.h"
#include "engine/tasks/task.h"

namespace engine {
class Texture;
}

namespace ribbon {

// A function may be declared to return `Contestant` in a vector or a pair while the type is
// incomplete, but code that implements or calls it needs the full definition.
struct Contestant;
struct ContestConfigs;
struct ContestControllerConfig;
struct IHaveContestDollImage;

struct IContestController : EventInterface<IContestController> {
  virtual Ref<IContestController> ContestControllerObj() = 0;
  // The address of the player's own picture.
  virtual std::string dollSendOnThisContest() const = 0;
  // The live record.
  virtual std::shared_ptr<ContestControllerConfig> Config() const = 0;
  // This list is the caller's own, unlike `Config`, whose pointer leads to the live record.
  virtual std::vector<Contestant> Winners() const = 0;
  virtual float TimeToReRequestCurrentStatus() const = 0;
  // -1 until the server has answered, 0 while dolls are sent, 1 during the vote.
  virtual int ContestStatus() const = 0;
  // The outcome is reported through `isLoadSuccess`, which the caller passes in by reference.
  virtual void OnRequestServerTimeAnswer(const std::string& text, bool& isLoadSuccess) = 0;
  virtual void OnRequestShortContestData(const std::string& data) = 0;
  virtual void OnRequestFullContestData(const std::string& data) = 0;
  virtual void OnGetReward() = 0;
  // When false, these two have taken over the saved list.
  virtual bool IsNeedToLoadAllContestant() = 0;
  virtual bool IsNeedToLoadWinners() = 0;
  virtual void SetContestConfig(const ContestConfigs& contestConfigs) = 0;
  virtual Task<> SendDoll(std::shared_ptr<Texture> dollImage) = 0;
  virtual std::pair<Contestant, Contestant> GetContestantPair() = 0;
};

struct IContestImageController : EventInterface<IContestImageController> {
  virtual Ref<IContestImageController> ImageController() = 0;
  virtual Task<std::shared_ptr<Texture>> RegisterCallImage(
      std::string imageName, Ref<IHaveContestDollImage> haveContestDollImage) = 0;
  // Takes the same name and holder as `RegisterCallImage`, so a holder must keep the name that it
  // registered with.
  virtual void RemoveUseImage(const std::string& imageName,
                              Ref<IHaveContestDollImage> haveContestDollImage) = 0;
};

struct IScreenShotButton : EventInterface<IScreenShotButton> {
  virtual Ref<IScreenShotButton> ScreenShotButtonObj() = 0;
  // The picture for the contest.
  virtual Task<std::shared_ptr<Texture>> ScreenShotDollWithoutBackground() = 0;
};

struct ISendDollAfterChooseDoll : EventInterface<ISendDollAfterChooseDoll> {
  virtual Task<> RegisterInImageHandler(std::string requaredImageURL) = 0;
};

// Has no calls of its own; it only adds a distinct type.
struct ITimePanel : EventInterface<ITimePanel> {};

struct IWhiteScreenForPhoto : EventInterface<IWhiteScreenForPhoto> {
  virtual bool IsAlreadyPhoto() const = 0;
  virtual void SetIsAlreadyPhoto(bool isAlreadyPhoto) = 0;
  // The flash.
  virtual void TakeScreenShot() = 0;
};

}  // namespace ribbon
