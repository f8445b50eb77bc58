/*
 * Shows the chosen option and opens a list to choose another. A tap leads to Show, which creates
 * the blocker and a row for each option; a tap on a row goes to Choose, one on the blocker to
 * Hide. The blocker also serves as the open state, so it has to come and go together with the
 * rows.
 */
#include "engine/ui/dropdown.h"

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

void ShowOption(Node& view, const Dropdown::Option& option) {
  if (Node* label = view.Find("Label")) label->GetComponent<Text>()->SetText(option.text);
  if (Node* icon = view.Find("Icon")) {
    icon->SetActive(option.image != nullptr);
    icon->GetComponent<Image>()->SetSprite(option.image);
  }
}

}  // namespace

void Dropdown::SetOptions(std::vector<Option> options) {
  // Open rows refer to the old options by index, so the list closes first.
  Hide();
  _options = std::move(options);
  _value = 0;
  ShowOption(*_caption, _options.empty() ? Option() : _options.front());
}

void Dropdown::SetValueWithoutNotify(int value) {
  // Throws on a bad index before the value has changed.
  ShowOption(*_caption, _options.at(value));
  _value = value;
}

void Dropdown::Show() {
  if (IsOpen()) return;
  CreateBlocker();
  _list->SetActive(true);
  for (int i = 0; i < std::ssize(_options); ++i) AddRow(i);
  _onOpen();
}

void Dropdown::Hide() {
  if (!IsOpen()) return;
  _list->SetActive(false);
  for (const Ref<Node>& row : std::exchange(_rows, {})) row->Destroy();
  DestroyBlocker(*std::exchange(_blocker, nullptr));
}

void Dropdown::OnPointerClick(const PointerEventData& eventData) {
  if (!eventData.dragging) Show();
}

void Dropdown::DeclareFields(Fields& fields) {
  fields("caption", _caption);
  fields("list", _list);
  fields("row", _row);
  fields("onOpen", _onOpen);
  fields("onValueChanged", _onValueChanged);
}

void Dropdown::AddRow(int index) {
  const Ref<Node> row = _rows.emplace_back(_row.Instantiate(_list.get()));
  row->SetName("Row " + std::to_string(index));
  ShowOption(*row, _options.at(index));
  if (Node* mark = row->Find("Mark")) mark->SetActive(index == _value);
  row->GetComponent<Button>()->clicked.Connect(this, [this, index] { Choose(index); });
}

void Dropdown::CreateBlocker() {
  _blocker = &Node::Create("Blocker", &node());
  _blocker->SetSortingOrder(1);
  // The canvas stretches the sheet over the whole view, although its parent is the dropdown.
  _blocker->AddComponent<Canvas>();
  Image& sheet = _blocker->AddComponent<Image>();
  sheet.SetAlpha(0);
  sheet.SetRaycastTarget(true);
  _blocker->AddComponent<Button>().clicked.Connect(this, [this] { Hide(); });
}

void Dropdown::Choose(int index) {
  // Compared before the value is overwritten; choosing the current option only closes the list.
  const bool isChange = index != _value;
  SetValueWithoutNotify(index);
  // The new value is already set, so handlers can read it.
  if (isChange) _onValueChanged();
  Hide();
}

}  // namespace engine
