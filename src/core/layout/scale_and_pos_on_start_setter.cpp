/*
 * Keeps the run's layouts and picks one by the screen's height divided by its width. Init has to
 * come first; the choice is then made when it is first asked for and stays in the run state.
 */
#include "core/layout/scale_and_pos_on_start_setter.h"

#include <optional>

#include "engine/base/errors.h"
#include "engine/base/run_state.h"
#include "engine/draw/screen.h"

namespace ribbon {

namespace {

struct Layouts {
  std::optional<PositionsSettings> all;
  std::shared_ptr<PositionsSetting> chosen;
};

}  // namespace

void ScaleAndPosOnStartSetter::Init(const PositionsSettings& positionsSettings) {
  // Leaves an earlier choice in place, so new layouts count only after SetPositionsSetting.
  RunState<Layouts>().all = positionsSettings;
}

const PositionsSetting& ScaleAndPosOnStartSetter::GetPositionsSetting() {
  const Layouts& layouts = RunState<Layouts>();
  if (!layouts.chosen) SetPositionsSetting();
  if (!layouts.chosen) throw NullReferenceError("there is no layout for this screen's shape");
  return *layouts.chosen;
}

void ScaleAndPosOnStartSetter::SetPositionsSetting() {
  RunState<Layouts>().chosen = ChooseDataAccordingResolution();
}

std::shared_ptr<PositionsSetting> ScaleAndPosOnStartSetter::ChooseDataAccordingResolution() {
  const std::optional<PositionsSettings>& all = RunState<Layouts>().all;
  if (!all) throw NullReferenceError("the layouts have not been handed over yet");

  // The casts keep the fraction: 1920 by 1080 gives 1.78, hence ratio9X16, where whole numbers
  // would give 1. A screen of 1600 by 1000 gives 1.6, just under the 1.61 limit, hence ratio10X16.
  const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
  if (ratio > 2.1f) return all->ratio9X20;
  if (ratio > 1.8f) return all->ratio9X18;
  if (ratio > 1.61f) return all->ratio9X16;
  if (ratio > 1.4f) return all->ratio10X16;
  if (ratio > 0) return all->ratio3X4;
  // Reached at a height of 0, and at 0 / 0, whose NaN fails every comparison above.
  throw ArgumentError();
}

}  // namespace ribbon
