/*
 * Fakes for the four interfaces through which the download hub reaches the main menu, the pop-ups,
 * the pets and the contest. They note the calls that a test may want to look at in public fields,
 * and answer most others with empty values. Control runs back into the hub in one place: the
 * menu's Load awaits the hub's own doll loader, as long as `loadsDolls` is set. The contest's fake
 * keeps its state in one shared configuration, which the answer to the status request changes.
 */
#pragma once

#include "content/download_manager.h"
#include "contest/contest_controller_config.h"
#include "contest/contestant.h"
#include "core/events/contest_events.h"
#include "core/events/dressup_events.h"
#include "core/events/mainmenu_events.h"
#include "core/events/navigation_events.h"

// Stand-ins for those whom the download hub talks to.
namespace ribbon {

struct FakeMenu : IMainMenuController {
  std::vector<std::string> shipped;
  // Whether a doll's template is really loaded.
  bool loadsDolls = true;
  // Such as "placeholder anna".
  std::vector<std::string> events;

  std::vector<std::string> dollsOnStart() const override { return shipped; }
  Task<> SwapFromLoadingToDoll(std::string dollName) override { return Load("swap ", dollName); }
  Task<> AddDoll(std::string dollName) override { return Load("add ", dollName); }
  Task<> AddLoadingDoll(std::string dollName) override {
    events.push_back("placeholder " + dollName);
    return {};
  }
  void ShowLoading() override {}
  void HideLoading() override {}

  // Notes the event after the template has arrived, so its place in `events` tells when the doll
  // was ready and not when she was asked for; a load that throws leaves no event. The strings are
  // taken by value because the coroutine may go on after the caller's arguments are gone.
  Task<> Load(std::string event, std::string dollName) {
    if (loadsDolls) co_await DownloadManager::DollLdr()->GetDollMainMenu(dollName, nullptr);
    events.push_back(event + dollName);
  }
};

struct FakeWindows : IPopUpManager {
  bool isOpen = false;
  int timesCalled = 0;

  // Counts a call that comes while a window is open too, so a test can tell a second call from a
  // window that merely stayed open. The name of the pop-up is not kept.
  void OnCallPopUp(PopUpName) override { isOpen = true, ++timesCalled; }
  void OnClosePopUp(PopUpName) override { isOpen = false; }

  bool IsAcceptedPrivacyPolicy() const override { return true; }
  void SetIsAcceptedPrivacyPolicy(bool) override {}
  void OnMoveNewScene(SceneNames) override {}
  void OnClosePopUp(Ref<PopUp>) override {}
  Ref<PopUpHolder> CurrentPopUpHolder() const override { return {}; }
};

struct FakePets : IPetsController {
  std::vector<std::string> announced;

  Task<> OnPetLoad(std::string petsName) override {
    announced.push_back(petsName);
    return {};
  }

  Ref<IPetsController> PetsControllerObject() override { return this; }
  Prefab<PetInUI> PrizedPetInUI() const override { return {}; }
  Ref<Pet> CurrentCreatedPet() const override { return {}; }
  void OnContestConfigDownload(const std::string&, const std::string&) override {}
  Task<Prefab<PetInUI>> GetPrisedPetsUI() override { return {}; }
  std::vector<std::shared_ptr<Sprite>> buttonsSprites() const override { return {}; }
  // Throws where its neighbours return something empty, so code that asks for previews fails here
  // and does not go on with an empty list.
  std::vector<PreviewItem> GetItemsPreview() const override { throw NotImplementedError(); }
  std::vector<int> GetCountColors() const override { return {}; }
  void OnChoosePet(int) override {}
  Task<std::shared_ptr<SkeletonSlotData>> GetActiveItemActivePet() override { return {}; }
  void HappyAnimForCurrentPet() override {}
  void RemovePet() override {}
  Task<Prefab<PetInUI>> GetPrisedPetsWeekBeforeUI() override { return {}; }
};

// Takes the status from the server's answer, which may be that number alone.
struct FakeContest : IContestController {
  // Config() hands out this same object, so a status written later shows to whoever already holds
  // the pointer.
  std::shared_ptr<ContestControllerConfig> config = std::make_shared<ContestControllerConfig>();
  bool needsLists = true;

  Ref<IContestController> ContestControllerObj() override { return this; }
  std::shared_ptr<ContestControllerConfig> Config() const override { return config; }
  int ContestStatus() const override { return config->contestStatus; }
  void OnRequestServerTimeAnswer(const std::string& text, bool& isLoadSuccess) override {
    // Without a '=' rfind gives npos, and npos + 1 wraps to 0, so a bare "2" is read whole. In
    // "contest-status=2" the sign is at 14 and the number is read from 15. Text with no number
    // there makes stoi throw before the success flag is set.
    config->contestStatus = std::stoi(text.substr(text.rfind('=') + 1));
    isLoadSuccess = true;
  }
  bool IsNeedToLoadAllContestant() override { return needsLists; }
  bool IsNeedToLoadWinners() override { return needsLists; }

  std::string dollSendOnThisContest() const override { return {}; }
  std::vector<Contestant> Winners() const override { return {}; }
  float TimeToReRequestCurrentStatus() const override { return 0; }
  void OnRequestShortContestData(const std::string&) override {}
  void OnRequestFullContestData(const std::string&) override {}
  void OnGetReward() override {}
  void SetContestConfig(const ContestConfigs&) override {}
  Task<> SendDoll(std::shared_ptr<Texture>) override { return {}; }
  std::pair<Contestant, Contestant> GetContestantPair() override { return {}; }
};

}  // namespace ribbon
