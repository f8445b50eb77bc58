#include "navigation/windows/window_frame.h"

#include <algorithm>

#include "engine/scene/scene_fields.h"
#include "engine/ui/fit_to_text.h"

namespace ribbon {
namespace {

// The orders of a node and its ancestors, which add up when drawing.
int SummedOrder(const Node& node) {
  int order = 0;
  for (const Node* each = &node; each; each = each->Parent()) order += each->SortingOrder();
  return order;
}

// From the top of the world down to the node.
std::vector<const Node*> Lineage(const Node& node) {
  std::vector<const Node*> lineage;
  for (const Node* each = &node; each; each = each->Parent()) lineage.push_back(each);
  std::ranges::reverse(lineage);
  return lineage;
}

// Whether `a` is drawn after `b`: by summed order, and where that is equal, later in the tree.
bool IsDrawnAbove(const Node& a, const Node& b) {
  if (const int orderA = SummedOrder(a), orderB = SummedOrder(b); orderA != orderB) return orderA > orderB;
  const std::vector<const Node*> lineageA = Lineage(a), lineageB = Lineage(b);
  const auto [endA, endB] = std::ranges::mismatch(lineageA, lineageB);
  if (endA == lineageA.end()) return false;  // `a` is `b` or holds it
  if (endB == lineageB.end()) return true;   // `a` lies within `b`
  return (*endA)->SiblingIndex() > (*endB)->SiblingIndex();
}

}  // namespace

void WindowFrame::DeclareFields(Fields& fields) {
  fields("title", title);
  fields("close", close);
}

void WindowFrame::OnEnable() { JoinHolder(); }

void WindowFrame::OnDisable() { LeaveHolder(); }

void WindowFrame::LateUpdate() {
  if (node().GetComponentInParent<PopUpHolder>() != _holder) {
    LeaveHolder();
    JoinHolder();
  }
  SetCovered(IsCovered());
  FitTitle();
}

void WindowFrame::JoinHolder() {
  _holder = node().GetComponentInParent<PopUpHolder>();
  if (_holder) _holder->openFrames.emplace_back(this);
}

void WindowFrame::LeaveHolder() {
  if (_holder) std::erase(_holder->openFrames, Ref<WindowFrame>(this));
  _holder = nullptr;
}

// A window that is parked out of view stays open, and covers nothing.
bool WindowFrame::IsCovered() {
  if (!_holder) return false;
  const Rect panel = PanelRect();
  return std::ranges::any_of(_holder->openFrames, [&](const Ref<WindowFrame>& other) {
    return other && other.get() != this && IsDrawnAbove(other->node(), node()) &&
           other->PanelRect().Overlaps(panel);
  });
}

Rect WindowFrame::PanelRect() {
  const Node* panel = node().Find("Panel");
  return panel ? panel->WorldRect() : node().WorldRect();
}

void WindowFrame::SetCovered(bool isCovered) {
  if (isCovered == !_hidden.empty()) return;
  if (!isCovered) {
    for (const Ref<Node>& part : std::exchange(_hidden, {})) {
      if (part) part->SetActive(true);
    }
    return;
  }
  for (const Ref<Node>& part : {title, close}) {
    if (!part || !part->IsActiveSelf()) continue;
    part->SetActive(false);
    _hidden.push_back(part);
  }
}

void WindowFrame::FitTitle() {
  const Ref<FitToText> fit = title ? title->GetComponent<FitToText>() : nullptr;
  if (!fit || !title->IsActiveSelf()) return;
  if (_titleMaxSize < 0) _titleMaxSize = fit->MaxSize();
  float limit = _titleMaxSize;
  if (close && close->IsActiveSelf()) {
    const float reach = close->WorldRect().Center().x - title->WorldRect().Center().x;
    const float ribbon = 2 * reach / title->WorldScale().x;
    limit = limit > 0 ? std::min(limit, ribbon) : ribbon;
  }
  if (limit == fit->MaxSize()) return;
  fit->SetMaxSize(limit);
  fit->Fit();
}

}  // namespace ribbon
