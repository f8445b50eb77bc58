/*
 * Declares the large picture view. It slides like the contest windows but is no PopUp: a leader
 * board row calls Show on it directly and then passes the sprite and the likes.
 */
#pragma once

#include "contest/windows/sliding_panel.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "navigation/windows/action_button.h"

namespace ribbon {

// One picture of the leader board, whole and large.
class DollDetailViewer final : public EntityBehaviour, public SlidingPanel {
 public:
  void Show() { SlideIn(node()); }
  void Close() { SlideOut(&node()); }
  void SetDatasToView(std::shared_ptr<Sprite> dollSprite, std::string likes);

  void DeclareFields(Fields& fields) override;

 private:
  void Awake() override;

  Ref<ActionButton> closeBtn;
  Ref<Text> likesCount;
  Ref<Image> selectedDollImage;
};

}  // namespace ribbon
