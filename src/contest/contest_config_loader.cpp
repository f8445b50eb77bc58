/*
 * Names the fields of the prize list document and, when one arrives, stores it and passes it to
 * the contest controller.
 */
#include "contest/contest_config_loader.h"

#include "core/events/contest_events.h"
#include "engine/data/fields.h"

namespace ribbon {

void ContestConfig::DeclareFields(Fields& fields) {
  fields("weekNumber", weekNumber);
  fields("prise", prise);
}

void ContestConfigs::DeclareFields(Fields& fields) { fields("configs", configs); }

void ContestConfigLoader::OnDocument(ContestConfigs document) {
  _contestConfig = document;
  // The lambda holds its own copy, so it does not depend on this call's parameter.
  EventBus::RaiseEventAfterObjectInitialize<IContestController>(
      [document](IContestController& controller) { controller.SetContestConfig(document); });
}

}  // namespace ribbon
