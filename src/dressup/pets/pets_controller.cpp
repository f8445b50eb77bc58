/*
 * Keeps a list of known pets, sorted by id, and swaps the one beside the doll. LoadLocalPets and
 * outside callers fill the list through OnPetLoad, which keeps each pet's picture and preset
 * colours. OnChoosePet removes the present pet, then lets AddPet load and create the new one
 * inside _arrival, with _currentId naming her from the start. Prize pets for windows are loaded
 * apart, once their name is in the list.
 */
#include "dressup/pets/pets_controller.h"

#include <algorithm>

#include "content/assets/asset_loader.h"
#include "content/assets/bundle_faults.h"
#include "content/download_manager.h"
#include "core/entities/entity_creator.h"
#include "dressup/wardrobe/slots_parser.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_fields.h"
#include "engine/tasks/waits.h"

namespace ribbon {

namespace {

Task<std::shared_ptr<Bundle>> OpenPet(std::string name) {
  const auto bundle = co_await DownloadManager::AssetLoader()->GetPetsAssetBundle(name);
  // Callers can use the bundle without a check, since a missing one ends the task here with the
  // pet's name.
  if (!bundle) throw NullReferenceError("the pet " + name + " cannot be had");
  co_return bundle;
}

template <class T>
std::shared_ptr<T> Take(Bundle& bundle, const std::string& name) {
  // A missing asset throws, so that FromBundleOf, around each use, gets to see the failure.
  auto asset = bundle.Load<T>(name);
  if (!asset) throw NullReferenceError(bundle.PlaceOf(name) + " is missing");
  return asset;
}

// Takes or makes what she needs of her bundle. Should that fail for a fault of the bundle, a downloaded one
// is dropped, as a doll's is, and fetched again at the next start.
template <std::invocable Use>
std::invoke_result_t<Use> FromBundleOf(const std::string& petName, Use use) {
  return BlamingTheBundle(std::move(use),
                          [&] { DownloadManager::AssetLoader()->ForgetFailingInPlay(petName); });
}

}  // namespace

int PetIdOf(std::string_view petName) {
  // "cat_12" gives 12. Without a "_", rfind returns npos, and npos + 1 wraps to 0, so the whole
  // name is parsed as the number.
  const std::optional<int> id = ParseInt(petName.substr(petName.rfind('_') + 1));
  if (!id) throw FormatError("the pet's name \"" + std::string(petName) + "\" does not end in a number");
  return *id;
}

void PetsSettings::DeclareFields(Fields& fields) { fields("localPets", localPets); }

void PetsController::SetSprites(std::shared_ptr<Sprite> active, std::shared_ptr<Sprite> inactive) {
  activeItem = std::move(active);
  defaultItem = std::move(inactive);
}

Task<std::shared_ptr<Sprite>> PetsController::GetPetsPicture(std::string petName) {
  co_return (co_await GetPetsPictureAndColors(petName)).first;
}

void PetsController::OnContestConfigDownload(const std::string& prizedPets,
                                             const std::string& prizedPetWeekBefore) {
  _prizedPetWeekBefore = prizedPetWeekBefore;
  // The same name again leaves the running or finished load alone. A new one is stored by the
  // exchange before the old template is dropped and a fresh load begins.
  if (std::exchange(_prizedPet, prizedPets) == prizedPets) return;
  _prizedPetInUI = {};
  // It waits for the pet, so she may arrive before or after her name.
  _prizeLoading.Cancel();
  _prizeLoading = GetPrisedPetsUI();
  _prizeLoading.Forget();
}

Task<> PetsController::OnPetLoad(std::string petsName) {
  const int id = PetIdOf(petsName);
  const auto [picture, colors] = co_await GetPetsPictureAndColors(petsName);
  // Searched only after the wait, as other pets may have been inserted meanwhile. With ids 1, 4
  // and 7 in the list, 5 goes before 7.
  const auto place = std::ranges::lower_bound(petSettings, id, {}, &PetSettings::Id);
  // An id may stand in the list only once, even under two different names, since EntryOf finds
  // pets by id alone.
  if (place != petSettings.end() && place->Id == id)
    throw ArgumentError("PetsController, OnPetLoad, " + petsName);
  petSettings.insert(place, {id, petsName, PreviewItem(id, Category::None, picture), colors});
}

Task<Prefab<PetInUI>> PetsController::GetPrisedPetsUI() {
  // PrizedPetInUI hands this out without waiting, so it is empty until the load ends.
  _prizedPetInUI = co_await LoadUiPet(&PetsController::_prizedPet);
  co_return _prizedPetInUI;
}

std::vector<PreviewItem> PetsController::GetItemsPreview() const {
  std::vector<PreviewItem> previews;
  for (const PetSettings& pet : petSettings) previews.push_back(pet.Previews);
  return previews;
}

// In the same order as GetItemsPreview, so the two lists can be paired by index.
std::vector<int> PetsController::GetCountColors() const {
  std::vector<int> counts;
  for (const PetSettings& pet : petSettings)
    counts.push_back(static_cast<int>(pet.PreviewsColors->colors.size()));
  return counts;
}

void PetsController::OnChoosePet(int id) {
  // Must be read before RemovePet, which stops the arrival and clears both the id and the pet. A
  // pet still on her way counts as current, so a second tap calls her off.
  const bool isCurrent = id == _currentId && (_currentCreatedPet || _arrival.IsRunning());
  RemovePet();
  if (isCurrent) return;
  _currentId = id;
  _arrival = Routine(AddPet(id));
}

Task<std::shared_ptr<SkeletonSlotData>> PetsController::GetActiveItemActivePet() {
  // Waits for a pet on her way to arrive or fail; the result is null when none stands there
  // afterwards.
  co_await While([this] { return _arrival.IsRunning(); });
  if (!_currentCreatedPet) co_return nullptr;
  co_return SkeletonAnimToSlotsListsParser::ParseForPet(_currentCreatedPet->skeletonAnimation->GetSkeleton(),
                                                        EntryOf(_currentId).PreviewsColors->colors);
}

void PetsController::HappyAnimForCurrentPet() {
  if (_currentCreatedPet) _currentCreatedPet->PlayHappyAnim();
}

void PetsController::RemovePet() {
  // Stopped first, so that a pet still loading can't turn up after the removal.
  _arrival.Stop();
  _currentId = 0;
  if (_currentCreatedPet) std::exchange(_currentCreatedPet, nullptr)->node().Destroy();
}

void PetsController::DeclareFields(Fields& fields) {
  fields("data", data);
  fields("activeItem", activeItem);
  fields("defaultItem", defaultItem);
  fields("parentForPets", parentForPets);
}

Task<> PetsController::LoadLocalPets() {
  for (const std::string& name : PetsNames()) {
    // Caught for each pet, so one that fails is logged and the rest still load.
    try {
      co_await OnPetLoad(name);
    } catch (const Error& error) {
      LogError(name + " load fail: " + Describe(error));
    }
  }
}

Task<std::pair<std::shared_ptr<Sprite>, std::shared_ptr<PetsColors>>> PetsController::GetPetsPictureAndColors(
    std::string petName) {
  const auto bundle = co_await OpenPet(petName);
  // Only taking the assets is blamed on the bundle; a failure to open it has already thrown above.
  co_return FromBundleOf(petName, [&] {
    return std::pair(Take<Sprite>(*bundle, PetBundle::Preview(petName)),
                     Take<PetsColors>(*bundle, PetBundle::Colors));
  });
}

Task<Prefab<Pet>> PetsController::GetPet(int id) {
  // A copy, because a pet added during the wait may move the entries of petSettings.
  const std::string name = EntryOf(id).PetName;
  const auto bundle = co_await OpenPet(name);
  co_return FromBundleOf(name, [&] { return Prefab<Pet>(Take<Template>(*bundle, name)); });
}

Task<> PetsController::AddPet(int id) {
  try {
    const Prefab<Pet> pet = co_await GetPet(id);
    // Creation is guarded as well, so a template that loads but can't be built also counts against
    // its bundle.
    _currentCreatedPet =
        FromBundleOf(EntryOf(id).PetName, [&] { return EntityCreator::CreateEntity(pet, parentForPets); });
    _currentCreatedPet->Id = id;
  } catch (const TaskCancelled&) {
    // A cancelled arrival isn't a failed one: it must not clear _currentId, which may by then
    // belong to a newer choice, nor report the pet as missing.
    throw;
  } catch (const Error& error) {
    LogError("the pet " + std::to_string(id) + " could not come: " + Describe(error));
    // Cleared before the event, while _arrival is still running, so a handler that picks this pet
    // again isn't taken to be calling her off.
    _currentId = 0;
    EventBus::Send(&IPreviewItemController::OnPetNotArrived, id);
  }
}

// By member, since the name may not be known yet.
Task<Prefab<PetInUI>> PetsController::LoadUiPet(std::string PetsController::* name) {
  // The member is read afresh at each check, so a name that comes late or changes during the wait
  // is the one looked for.
  co_await Until(
      [this, name] { return std::ranges::count(petSettings, this->*name, &PetSettings::PetName) > 0; });
  // Copied once found, so that the bundle and the template in it belong to the same pet even if
  // the member changes while the bundle opens.
  const std::string petName = this->*name;
  const auto bundle = co_await OpenPet(petName);
  co_return FromBundleOf(
      petName, [&] { return Prefab<PetInUI>(Take<Template>(*bundle, PetBundle::UiTemplate(petName))); });
}

// Throws for an unknown id. The reference holds only until OnPetLoad next inserts a pet, so don't
// keep it across a wait.
const PetSettings& PetsController::EntryOf(int id) const {
  const auto entry = std::ranges::find(petSettings, id, &PetSettings::Id);
  if (entry == petSettings.end()) throw KeyNotFoundError("there is no pet " + std::to_string(id));
  return *entry;
}

}  // namespace ribbon
