#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/scene_fields.h"

namespace engine {

class Sprite;

// Shows one option of several; a tap opens the list of all. The caption and each row show an option in their
// children "Label" (a `Text`) and "Icon" (an `Image`); a row's child "Mark" is active for the current option.
//
// Fields: caption; list (an inactive child with a `StackLayout` and an order of 2 or more); row (a template
// with a `Button`); onOpen and onValueChanged (`Action`s).
class Dropdown : public Component, public IPointerClickHandler {
 public:
  struct Option {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  void SetOptions(std::vector<Option> options);
  int Value() const { return _value; }
  void SetValueWithoutNotify(int value);

  bool IsOpen() const { return static_cast<bool>(_blocker); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& eventData) override;
  void DeclareFields(Fields& fields) override;

 protected:
  // The list is closing: removes the invisible sheet that catches taps outside it.
  virtual void DestroyBlocker(Node& blocker) { blocker.Destroy(); }
  void OnDisable() override { Hide(); }

 private:
  void AddRow(int index);
  void CreateBlocker();
  void Choose(int index);

  Ref<Node> _caption;
  Ref<Node> _list;
  Prefab<Node> _row;
  Action _onOpen;
  Action _onValueChanged;

  std::vector<Option> _options;
  int _value = 0;
  std::vector<Ref<Node>> _rows;
  Ref<Node> _blocker;
};

}  // namespace engine
