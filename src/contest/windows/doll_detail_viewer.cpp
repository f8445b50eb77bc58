/*
 * Fills the large view of a contestant's picture. A null sprite leaves the earlier picture in
 * place while the likes still change, and Awake fits the slide curves before they are used.
 */
#include "contest/windows/doll_detail_viewer.h"

#include "engine/scene/scene_fields.h"

namespace ribbon {

void DollDetailViewer::SetDatasToView(std::shared_ptr<Sprite> dollSprite, std::string likes) {
  if (dollSprite) selectedDollImage->SetSprite(std::move(dollSprite));
  likesCount->SetText(std::move(likes));
}

void DollDetailViewer::DeclareFields(Fields& fields) {
  fields("closeBtn", closeBtn);
  fields("likesCount", likesCount);
  fields("selectedDollImage", selectedDollImage);
  DeclareSlideFields(fields);
}

void DollDetailViewer::Awake() {
  closeBtn->Init([this] { Close(); });
  FitCurves();
}

}  // namespace ribbon
