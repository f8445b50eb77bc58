#pragma once

#include <string>

#include "core/entities/singletons.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"

// What remains of a colouring book. The game does not use it.
namespace ribbon::coloring {

// The book's page and scene state, and its announcements.
class GameManager : public AbstractMonoSingleton<GameManager> {
 public:
  enum class Event {
    SceneLoadStarted,
    SceneLoaded,
    ContentCheckStarted,
    ContentChecked,
    ContentUpdated,
    HintRequested,
    HintUsed,
    HintsChanged,
    FillToolSelected,
    FillToolUsed,
    ColorCustomizationOpened,
    ColorCustomized,
    ColorCustomizationClosed,
    PageSelected,
    PageCompleted,
    PageReset,
    BookSelected,
  };

  int selectedPage = -1;
  float lastPagePosition = 1;
  int lastPageItemIndex = 0;
  float lastHeaderPosition = 0;
  std::string lastUsedBookAlias;
  bool wasColoringSceneOpened = false;
  Color customizedColor;
  bool isSceneLoadingLocked = false;

  static Signal<>& On(Event event);
  static void Raise(Event event) { On(event)(); }

  static std::string MenuSceneName();
  static std::string GameSceneName();
};

}  // namespace ribbon::coloring
