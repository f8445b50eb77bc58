/*
 * Declares the messages by which the skin care scene's tools, blemishes, mask and doll reach each
 * other over the event bus, with no need for each other's concrete classes. Blemishes are grouped
 * by concrete class, and that same std::type_index travels through the lists, the tool search and
 * the check of the current screen. Tools go from the creator to the slots list, then through the
 * mover and the selected tool into a drag. A Ref turns null when its object is destroyed, so test
 * one that was kept before using it.
 */
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/bus/event_bus.h"
#include "core/entities/interfaces.h"
#include "core/types/sides_enum.h"

namespace engine {
class SpriteAtlas;
}

namespace ribbon {

class EntityBehaviour;
class FaceCareToolOnTable;
// A different type from ScriptableSettings::SkinCareSettings, the struct of layout numbers,
// although both share the short name.
class SkinCareSettings;
class SlotOnTable;
class ToolsActive;
struct IBadOnFace;
struct ISomethingBadOnFaceArea;
struct ISomethingBadOnFacePoint;
struct ISomethingBadOnFacePointWithSide;
struct SetOfSlotOnTable;

// A kind of blemish, area or point is its concrete class.
template <class T>
using ListsByKind = std::map<std::type_index, std::vector<Ref<T>>>;
// Since the argument is a reference to a polymorphic class, typeid gives the class of the object
// itself. The index of an interface, such as typeid(IBadOnFace), therefore never equals the kind
// of a class derived from it, and a lookup by it in ListsByKind misses that blemish.
inline std::type_index KindOf(const Object& object) { return typeid(object); }

// The three maps come back by const reference, so a caller that may cause a blemish to be added or
// removed during its loop should walk a copy.
struct IBadAreasAndPointsList : EventInterface<IBadAreasAndPointsList> {
  virtual const ListsByKind<ISomethingBadOnFaceArea>& Areas() const = 0;
  virtual const ListsByKind<ISomethingBadOnFacePointWithSide>& PointsWithSide() const = 0;
  virtual const ListsByKind<ISomethingBadOnFacePoint>& Points() const = 0;
  virtual void AddBadOnFaceArea(Ref<ISomethingBadOnFaceArea> area) = 0;
  virtual void AddBadOnFacePoint(Ref<ISomethingBadOnFacePoint> point) = 0;
  virtual void AddBadOnFacePointWithSide(Ref<ISomethingBadOnFacePointWithSide> point) = 0;
  virtual void OnCreateInAreaBadOnFace(std::type_index kind) = 0;
  virtual void OnCreateInPointBadOnFace(std::type_index kind) = 0;
  virtual void OnCreateInPointWithSideBadOnFace(std::type_index kind) = 0;
};

struct IBadCircle : EventInterface<IBadCircle> {
  // Not yet healed.
  virtual bool IsActiveNow() const = 0;
  virtual Ref<ISomethingBadOnFacePointWithSide> LeftPoint() const = 0;
  virtual Ref<ISomethingBadOnFacePointWithSide> RightPoint() const = 0;
  // The eyes that have no patch or cucumber yet.
  virtual const std::vector<SidesEnum>& FreeSides() const = 0;
  // The name is overloaded, so a bare member pointer to it is ambiguous in a template call; a
  // sender has to cast it to the signature that it means.
  virtual void RemoveFromPointList(Ref<ISomethingBadOnFacePointWithSide> point) = 0;
  virtual void RemoveFromPointList(SidesEnum side) = 0;
  virtual void SlowDestroy(float timeInSeconds) = 0;
};

// The base is virtual so that a class which gets IGlobalControllerSubscriber by several paths
// still holds it once.
struct IBadOnFaceController : EventInterface<IBadOnFaceController>, virtual IGlobalControllerSubscriber {
  virtual void CreateBad(Ref<SkinCareSettings> skinCareSettings) = 0;
};

struct IColoringRawImage : EventInterface<IColoringRawImage> {
  // Paints, or washes off, a disc around a point of the world.
  virtual void ToVisibleState(Vec2 pos) = 0;
  virtual void ToDefaultState(Vec2 pos) = 0;
  // Takes whole pixel coordinates, not the world point of the two calls above.
  virtual void SetPixelToDefaultState(Vec2i pos) = 0;
  virtual void OnAllPixelsInDefaultState() = 0;
};

struct ICreatedSlotsList : EventInterface<ICreatedSlotsList> {
  virtual void OnMainMenuClick() = 0;
  virtual void RemoveSlots() = 0;
  virtual void AddSlots(const std::vector<Ref<SlotOnTable>>& slots) = 0;
  virtual void DisplaceSlotsLeft(int index) = 0;
  virtual void DisplaceSlotsRight() = 0;
  // The map's size counts kinds, not blemishes: a key whose vector has become empty still counts.
  virtual bool CheckAgainstOnCurrentScreen(const ListsByKind<IBadOnFace>& activeBadOnFace) = 0;
};

struct ICurrentSelectedTool : EventInterface<ICurrentSelectedTool> {
  virtual Ref<ToolsActive> LastToolDragging() const = 0;
  virtual void SetLastToolDragging(Ref<ToolsActive> tool) = 0;
  virtual Ref<FaceCareToolOnTable> LastPickedToolOnTable() const = 0;
  virtual void SetLastPickedToolOnTable(Ref<FaceCareToolOnTable> tool) = 0;
  virtual void OnMeetSomethingBad(Ref<IBadOnFace> bad) = 0;
};

struct ICurrentSomethingBadOnFace : EventInterface<ICurrentSomethingBadOnFace> {
  virtual Ref<IBadOnFace> CurrentBadOnFace() const = 0;
  virtual void SetCurrentBadOnFace(Ref<IBadOnFace> bad) = 0;
  // Carries no blemish, so the target has to be set with SetCurrentBadOnFace beforehand.
  virtual void OnFightAgainstBadOnFace() = 0;
};

struct IDollSkinningCare : EventInterface<IDollSkinningCare> {
  virtual void OpenEyes() = 0;
  virtual void ClosedEyes() = 0;
  virtual void SetOnCucumberOnEyes(bool isOn) = 0;
  virtual void SetIsBrushMaskNear(bool isNear) = 0;
  virtual void SetIsToolsInHand(bool isInHand) = 0;
  virtual void ShowBlush() = 0;
  virtual void Shine() = 0;
};

// SetFoundedEntities would also accept a temporary vector, but that is gone by the first OnDrag;
// pass a list whose owner outlives the drag.
struct IFounderBadEntity : EventInterface<IFounderBadEntity> {
  virtual void SetAgainstType(std::type_index kind) = 0;
  // The live list, not a copy: it must last until the drag ends.
  virtual void SetFoundedEntities(const std::vector<Ref<IBadOnFace>>& badOnFaceList) = 0;
  virtual void OnDrag(Vec2 posCursor) = 0;
  virtual void OnEndDrag(Vec2 posCursor) = 0;
};

struct IMask : EventInterface<IMask> {
  virtual Ref<IMask> mask() = 0;
  virtual Vec2i TextureSize() const = 0;
  virtual bool isMaskActive() const = 0;
  virtual bool isAlreadyDestroy() const = 0;
  // Both by x + y * width, with rows from the bottom.
  virtual const std::vector<bool>& PixelsMaskOnFace() const = 0;
  // In a texture 100 pixels wide, the pixel at x = 3, y = 2 is item 3 + 2 * 100 = 203.
  virtual const std::vector<float>& DefaultAlphaChanel() const = 0;
  virtual void MarkPixel(int i, int j) = 0;
  virtual void UnmarkPixel(int i, int j) = 0;
  virtual bool IsPosBehindMask(Vec2 pos) const = 0;
  virtual void OnShowerOff() = 0;
  // Test both coordinates before making an index of them. At a width of 100, x = 100 in row 0
  // gives index 100, which is a valid item but belongs to the first pixel of row 1.
  virtual bool IsInBounds(int i, int j) const = 0;
};

struct ISomethingBadOnFaceList : EventInterface<ISomethingBadOnFaceList> {
  // When true, also tells the top buttons.
  virtual bool IsAllBadOnFaceDestroyedOnThisScreen() = 0;
  virtual void AddSomethingBad(Ref<IBadOnFace> bad) = 0;
  virtual void AddSomethingBadType(std::type_index kind) = 0;
  virtual void RemoveSomethingBad(Ref<IBadOnFace> bad, bool isOnDestroy) = 0;
  virtual void SetAgainst(std::type_index kind) = 0;
};

struct IToolsCreator : EventInterface<IToolsCreator> {
  // CreateTools takes an index and nothing else, so the sets, the parent and the atlas have to
  // arrive here first.
  virtual void InitData(const std::vector<SetOfSlotOnTable>& sets, Ref<Node> parent,
                        std::shared_ptr<SpriteAtlas> atlas) = 0;
  virtual std::vector<Ref<SlotOnTable>> CreateTools(int index) = 0;
};

struct IToolsMover : EventInterface<IToolsMover>, virtual IMover {
  // Gives the tool's in-hand twin, which is what the drag moves.
  virtual Ref<EntityBehaviour> SetEntity(Ref<FaceCareToolOnTable> toolOnTable) = 0;
};

}  // namespace ribbon
