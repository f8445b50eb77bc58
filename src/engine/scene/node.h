#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// What stays the same when a node changes its parent.
enum class Keep { World, Local };

// A scene object and its transform. It owns its children and components.
class Node final : public Object {
 public:
  static constexpr int kInheritedLayer = -1;

  explicit Node(std::string name);
  ~Node() override;

  // A new empty node in the world; at its top without a parent.
  static Node& Create(std::string name, Node* parent = nullptr);
  // Takes effect at the end of the frame, and may be called twice.
  void Destroy();

  // The tree.
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::string Path() const;
  // Null at the top of the world.
  Node* Parent() const { return _parent && !_parent->_isWorldRoot ? _parent : nullptr; }
  void SetParent(Node* parent, Keep keep);
  const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
  int SiblingIndex() const;
  // An index past either end means that end.
  void SetSiblingIndex(int index);
  // True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  // By a template's kind of path: "Panel/Title", "../Icon", "/Cameras", "#Title". Null when there is none.
  Node* Find(std::string_view path);

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool isActive);

  // Cameras choose what they see by layer, 0 to 31. A node has its parent's unless it sets its own.
  int Layer() const;
  int OwnLayer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Orders add up down the tree: a higher sum is drawn later and hit first; equal sums keep the tree's order.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The transform. The `Vec2` setters leave z as it is.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
  // Euler angles. A turn about x or y flattens the picture, and a half turn about y mirrors it.
  Vec3 LocalRotation() const { return _rotation; }
  void SetLocalRotation(Vec3 degrees);
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale, scale, 1)); }

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  // In the world: y is 0 or 180, z from 0 up to 360.
  Vec3 Rotation() const;
  void SetRotation(Vec3 degrees);
  Vec3 WorldScale() const;
  const Affine& LocalToWorld() const;

  // Every node has a rectangle, empty by default, that images and texts fill and that children anchor to.
  // Anchors and pivot are fractions of the parent's and of this rectangle.
  Rect LocalRect() const;
  Rect WorldRect() const { return LocalToWorld() * LocalRect(); }
  Vec2 Size() const { return LocalRect().Size(); }
  // With anchors apart, this is added to the span between them.
  Vec2 SizeDelta() const { return _size; }
  void SetSize(Vec2 size);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);

  // Components. T may be a base class or an interface.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T& AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    AddComponent(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // This node's or the nearest ancestor's.
  template <class T>
  Ref<T> GetComponentInParent() const {
    Ref<T> match = GetComponent<T>();
    return match || !_parent ? match : _parent->GetComponentInParent<T>();
  }

  // This node's and its descendants', inactive ones too, in the tree's order.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> matches;
    for (Component* component : AllComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  Ref<T> GetComponentInChildren() const {
    const std::vector<Ref<T>> matches = GetComponentsInChildren<T>();
    return matches.empty() ? nullptr : matches.front();
  }

  // For building trees outside the world, where no callback runs. See `World::Add`.
  Node& AddChild(std::unique_ptr<Node> child);

 private:
  friend class World;

  std::vector<Component*> AllComponents() const;
  std::unique_ptr<Node> Detach();
  bool IsInWorld() const;
  void RefreshActivity();
  Vec2 AnchorPoint() const;
  void RefreshPlacement() const;
  void InvalidatePlacement();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _isWorldRoot = false;
  bool _isActiveSelf = true;
  int _layer = kInheritedLayer;
  int _sortingOrder = 0;

  Vec3 _position;  // from the anchor point
  Vec3 _rotation;
  Vec3 _scale{1, 1, 1};
  Vec2 _size;
  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};

  mutable bool _isPlacementStale = true;
  mutable Affine _localToWorld;
  mutable Rect _rect;
};

}  // namespace engine
