#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/base/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class Node;
}

namespace device {

// How a stand-in behaves. Tests change it at any time.
struct AdScript {
  enum class Load { Fill, NoFill, NoAnswer };

  // Counted from the first attempt.
  float startSeconds = 0.2f;
  bool startSucceeds = true;
  Load load = Load::Fill;
  float loadSeconds = 0.3f;
  bool failsToShow = false;
  // Once its card is up it tells the game nothing more, as a network that has lost the end of its show.
  bool isSilentOnceShown = false;
  // How long after the close a reward comes: 0 is just before it, and none is never.
  std::optional<float> rewardSeconds = 0;
  double rewardAmount = 1;
  bool callsFromOtherThread = false;
};

// What the desktop's three ad networks have in common: they take their time, as real ones do, and show a card
// marked as a test ad. No answer comes inside the call that asked for it.
class StandInNetwork : public virtual engine::Object {
 public:
  AdScript script;

  int Starts() const { return _starts; }
  int Loads() const { return _loads; }
  bool IsShowing() const { return _isShowing; }
  // What the card's close button does, and what the game does when it has given up on the show.
  void CloseAd() { _isShowing = false; }

 protected:
  enum class ShowEvent { Displayed, Failed, Rewarded, Closed };

  explicit StandInNetwork(std::string name) : _name(std::move(name)) {}

  // These three call back on the main thread. What goes to the game then goes through `Tell`.
  engine::Task<> RunStart(std::function<void()> onStarted);
  engine::Task<> RunLoad(std::string unitId, std::function<void(bool isFilled)> onAnswer);
  engine::Task<> RunShow(std::string unitId, std::function<void(ShowEvent)> onEvent);

  bool HasAd(const std::string& unitId) const { return _readyUnits.contains(unitId); }

  // Calls a listener of the game's, if there is one, on the thread that the script asks for.
  template <class Listener, class... Args>
  void Tell(const Listener& listener, Args... arguments) {
    if (listener) Deliver(std::bind_front(listener, std::move(arguments)...)).Forget();
  }

 private:
  engine::Task<> Deliver(std::function<void()> call);

  const std::string _name;
  std::optional<double> _firstStartTime;
  std::set<std::string> _readyUnits;
  int _starts = 0;
  int _loads = 0;
  bool _isShowing = false;
  std::jthread _caller;
};

}  // namespace device
