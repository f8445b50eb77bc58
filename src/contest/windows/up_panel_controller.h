/*
 * Declares a component in which two buttons share one selection. Both click methods go through
 * Select with the images swapped, so calling one from code does the same as a press.
 */
#pragma once

#include "engine/draw/image.h"
#include "navigation/windows/action_button.h"

namespace ribbon {

// The contest window's two tabs.
class UpPanelController final : public Component {
 public:
  void Init(std::function<void()> onFashionWeekendClick, std::function<void()> onLeaderBoardButton);
  // Both images are dereferenced here, before the callback runs, so both fields have to be set.
  void OnFashionWeekendClick() { Select(_onFashionWeekendClick, *fashionWeekendBack, *leaderBoardBack); }
  void OnLeaderBoardButton() { Select(_onLeaderBoardButton, *leaderBoardBack, *fashionWeekendBack); }

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;
  void Select(const std::function<void()>& action, Image& selected, Image& other) const;

  Ref<ActionButton> fashionWeekend;
  Ref<ActionButton> leaderBoardButton;
  Ref<Image> fashionWeekendBack;
  Ref<Image> leaderBoardBack;
  Color activeColor;
  Color inactiveColor;
  std::function<void()> _onFashionWeekendClick;
  std::function<void()> _onLeaderBoardButton;
};

}  // namespace ribbon
