#pragma once

#include <map>

#include "core/entities/entity_behaviour.h"
#include "core/events/contest_events.h"

namespace ribbon {

// An element that shows one contest picture at a time.
struct IHaveContestDollImage : virtual Object {
  // The address that it holds or waits for; empty for none.
  const std::string& RequaredImageName() const { return _requaredImageName; }
  // Lets the previous picture go and takes this one, which is null when it cannot be had.
  Task<std::shared_ptr<Texture>> Register(std::string requaredImageName);
  void Unregister();

 private:
  static Ref<IContestImageController> GetContestImageController();

  std::string _requaredImageName;
};

// The base of the elements that let their picture go when they are hidden.
class ContestDollHandler : public EntityBehaviour, public IHaveContestDollImage {
 protected:
  void OnDisable() override { Unregister(); }
};

// Shares the contest's pictures: each address is downloaded once for as long as it has users.
class ContestImageController final : public Subscribed<>, public IContestImageController {
 public:
  Ref<IContestImageController> ImageController() override { return this; }
  Task<std::shared_ptr<Texture>> RegisterCallImage(std::string imageName,
                                                   Ref<IHaveContestDollImage> haveContestDollImage) override;
  // Throws when there is no such registration.
  void RemoveUseImage(const std::string& imageName, Ref<IHaveContestDollImage> haveContestDollImage) override;

 private:
  // One item for each registration.
  std::map<std::string, std::vector<Ref<IHaveContestDollImage>>> imageUsers;
  std::map<std::string, Task<std::shared_ptr<Texture>>> loadedTextures;
};

}  // namespace ribbon
