/*
 * Moves the present doll, and her pet if there is one, under the given nodes and returns the doll.
 */
#include "dressup/placing.h"

#include "dressup/doll_dress_up.h"
#include "dressup/pets/pet.h"

namespace ribbon {

namespace {

void StandOn(Node& figure, Node& parent) {
  // Position and scale are reset after the move, so the parent alone decides them.
  figure.SetParent(&parent, Keep::Local);
  figure.SetLocalPosition(Vec3());
  figure.SetLocalScale(1);
}

}  // namespace

DollDressUp& PlaceDollAndPet(Node& dollParent, Node& petParent) {
  DollDressUp& doll = *EventBus::Query(&IDollDressedUp::GetThisDoll);
  StandOn(doll.node(), dollParent);
  if (const Ref<Pet> pet = EventBus::Query(&IPetsController::CurrentCreatedPet))
    StandOn(pet->node(), petParent);
  return doll;
}

}  // namespace ribbon
