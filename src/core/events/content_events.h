/*
 * Declares the interface through which dolls and pets are loaded. The yes-or-no questions are
 * answered at once, while loading and downloading return tasks to await.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bus/event_bus.h"
#include "engine/tasks/task.h"

namespace engine {
// Names are enough here, since these types appear only behind `Ref`, `std::shared_ptr` or a
// reference; code that uses the objects needs their full definitions.
class Bundle;
class Node;
}  // namespace engine

namespace ribbon {

class DollDressUp;
class DollInMainMenu;
class DollSkinningCare;
struct AdditionalItemsConfig;
struct BundleInfo;
struct DollResources;

// Reached through the download hub, not through the bus.
struct IDollLoader : EventInterface<IDollLoader> {
  // The names are taken by value, so a task that is still waiting does not depend on the caller's
  // strings.
  virtual Task<std::vector<Ref<DollInMainMenu>>> GetLocalDollsInMainMenu(std::vector<std::string> dollNames,
                                                                         Ref<Node> parent) = 0;
  virtual Task<Ref<DollInMainMenu>> GetDollMainMenu(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<Ref<DollSkinningCare>> InstantiateSkinningCareDoll(std::string dollName, Ref<Node> parent) = 0;
  virtual Task<Ref<DollDressUp>> InstantiateDressUpDoll(std::string dollName, Ref<Node> parent) = 0;
  // Also queues what is missing.
  virtual bool IsNeedToDownloadDoll(const DollResources& doll, const AdditionalItemsConfig& items) = 0;
  virtual Task<> DownloadMissingDollsFromServer() = 0;
  virtual Task<> DownloadMissingPetsFromServer() = 0;
  virtual bool IsNeedToDownloadPet(const BundleInfo& pet) = 0;
  virtual Task<std::shared_ptr<Bundle>> GetPet(std::string name) = 0;
};

}  // namespace ribbon
