#pragma once

#include <typeindex>

#include "core/entities/entity_behaviour.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/pointer_events.h"

namespace ribbon {

class ToolsActive;
struct IBadOnFace;

// A tool as it lies on the table. A tap makes its in-hand twin hop, and a drag picks the twin up.
class FaceCareToolOnTable : public EntityBehaviour, public IPointerClickHandler {
 public:
  // The kind of blemish that it treats.
  const std::type_index Against;

  const Ref<ToolsActive>& ToolActive() const { return _toolActive; }
  void SetToolActive(Ref<ToolsActive> tool) { _toolActive = std::move(tool); }
  const Ref<Node>& PointToReturn() const { return _pointToReturn; }
  void SetPointToReturn(Ref<Node> point) { _pointToReturn = std::move(point); }

  void OnPointerClick(const PointerEventData& eventData) override;
  virtual void OnBeginDrag();
  // The twin is back.
  virtual void OnEndDrag() {}
  // Whether its work is done, given the blemishes of its kind.
  virtual bool IsBadOnFaceDestroyed(const std::vector<Ref<IBadOnFace>>& badOnFace) const {
    return badOnFace.empty();
  }
  virtual void SetSprite(SpriteAtlas&) {}

  void DeclareFields(Fields& fields) override;

 protected:
  explicit FaceCareToolOnTable(std::type_index against) : Against(against) {}

  virtual Task<> OnClick();

  Ref<SpriteRenderer> toolOnTableRenderer;

 private:
  Ref<ToolsActive> _toolActive;
  Ref<Node> _pointToReturn;
};

// A table tool that hides while its twin is out.
class ToolVanishingOnDrag : public FaceCareToolOnTable {
 public:
  void OnBeginDrag() override;
  void OnEndDrag() override;

 protected:
  using FaceCareToolOnTable::FaceCareToolOnTable;

  Task<> OnClick() override;

 private:
  Task<> HideAfterBounce();

  bool _isBounceNow = false;
};

}  // namespace ribbon
