// The placement of one scene object: local position, scale and Euler rotation (degrees) relative
// to its parent, and the ordered list of its children. Owned by its game_object; the hierarchy
// holds plain pointers that the object tree keeps valid (a dead child leaves at the frame's end).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/vec3.h"

namespace engine {

class game_object;

class transform {
 public:
  explicit transform(game_object& owner) : owner_(&owner) {}
  transform(const transform&) = delete;
  transform& operator=(const transform&) = delete;

  game_object& game_obj() const { return *owner_; }

  vec3 local_position() const { return local_position_; }
  void set_local_position(vec3 p) {
    if (p == local_position_) return;
    local_position_ = p;
    moved_ = true;
  }
  vec3 local_scale() const { return local_scale_; }
  void set_local_scale(vec3 s) { local_scale_ = s; }
  vec3 local_euler_angles() const { return local_euler_; }
  void set_local_euler_angles(vec3 e) { local_euler_ = e; }

  // World placement. Rotations compose exactly (Z, then X, then Y, as the phone engine does);
  // euler_angles() is the sum along the parent chain, exact for rotations about one axis.
  vec3 position() const;
  void set_position(vec3 world);
  vec3 lossy_scale() const;
  vec3 euler_angles() const;
  void set_euler_angles(vec3 world);
  void translate(vec3 delta) { set_local_position(local_position_ + delta); }

  vec3 transform_point(vec3 local) const;          // local point -> world
  vec3 inverse_transform_point(vec3 world) const;  // world point -> local

  transform* parent() const { return parent_; }
  // Re-parents (null: to the root). Keeps the world placement when asked, as the engine does.
  // Refuses a parent inside this object's own subtree.
  bool set_parent(transform* new_parent, bool world_position_stays = true);
  transform* root();

  int child_count() const { return static_cast<int>(children_.size()); }
  transform* child(int index) const;
  const std::vector<transform*>& children() const { return children_; }
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  // A child by name, or by a "a/b/c" path of names below this one; dead objects are skipped.
  transform* find(std::string_view path) const;
  bool is_child_of(const transform& other) const;

  // Layouts lay out again only what changed since they last looked. A change of the children
  // (added, removed, reordered), of the object's activity or of its components marks the
  // transform (the UI parts mark what else a layout reads); a change of the local position
  // marks it moved (its parent's layout places it, its own does not read it). take_change and
  // take_move answer a mark and clear it. A new transform starts marked.
  void note_change() { changed_ = true; }
  bool take_change() {
    const bool was = changed_;
    changed_ = false;
    return was;
  }
  bool take_move() {
    const bool was = moved_;
    moved_ = false;
    return was;
  }

 private:
  friend class game_object;
  friend class app;
  struct affine;
  affine world_matrix() const;
  void detach_from_parent();

  game_object* owner_;
  transform* parent_ = nullptr;
  std::vector<transform*> children_;
  vec3 local_position_{};
  vec3 local_scale_ = vec3::one();
  vec3 local_euler_{};
  bool changed_ = true;
  bool moved_ = true;
};

}  // namespace engine
