/*
 * Computes world placement from local position, angles and scale by walking up the parents, and
 * keeps the parent and child links in step. Points go to world space through world_matrix and come
 * back through the inverse of that matrix. World values are worked out anew on each call, so they
 * follow the current local values at a cost that grows with depth. Changing the parent rewrites
 * the local values when the world ones are to stay.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"

namespace engine {

// 3x3 linear part (rotation * scale) and translation.
struct transform::affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  vec3 t{};

  vec3 apply(vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + t.x,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + t.y,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + t.z};
  }
  // The product applies o first and then this, so a parent's matrix stands on the left of its
  // child's.
  affine operator*(const affine& o) const {
    affine r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    r.t = apply(o.t);
    return r;
  }
  // Inverse of the linear part applied to (v - t); a degenerate matrix (zero scale) maps to 0.
  vec3 inverse_apply(vec3 v) const {
    const vec3 d = v - t;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant is the product of the scales involved, so a uniform scale under about 0.0001
    // already counts as degenerate.
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    float c[3][3];
    // Cofactors over the determinant. With a scale of 2 on every axis and t = (1, 0, 0), the point
    // (5, 0, 0) gives d.x = 4, det = 8 and c[0][0] = 4 / 8, so x comes back as 2.
    c[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    c[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    c[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    c[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    c[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    c[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    c[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    c[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    c[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    return {c[0][0] * d.x + c[0][1] * d.y + c[0][2] * d.z, c[1][0] * d.x + c[1][1] * d.y + c[1][2] * d.z,
            c[2][0] * d.x + c[2][1] * d.y + c[2][2] * d.z};
  }

  static affine local(vec3 pos, vec3 euler_deg, vec3 scale) {
    constexpr float k = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(euler_deg.x * k), sx = std::sin(euler_deg.x * k);
    const float cy = std::cos(euler_deg.y * k), sy = std::sin(euler_deg.y * k);
    const float cz = std::cos(euler_deg.z * k), sz = std::sin(euler_deg.z * k);
    // R = Ry * Rx * Rz
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    float rxz[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rxz[i][j] = rx[i][0] * rz[0][j] + rx[i][1] * rz[1][j] + rx[i][2] * rz[2][j];
    affine a;
    const float s[3] = {scale.x, scale.y, scale.z};
    // The factor s[j] scales column j, so a point is scaled along its own axes before it is
    // rotated.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a.m[i][j] = (ry[i][0] * rxz[0][j] + ry[i][1] * rxz[1][j] + ry[i][2] * rxz[2][j]) * s[j];
    a.t = pos;
    return a;
  }
};

transform::affine transform::world_matrix() const {
  affine local = affine::local(local_position_, local_euler_, local_scale_);
  return parent_ ? parent_->world_matrix() * local : local;
}

// Only the parent's matrix is needed: a transform's own rotation and scale do not move its origin.
vec3 transform::position() const { return parent_ ? parent_->world_matrix().apply(local_position_) : local_position_; }

void transform::set_position(vec3 world) {
  set_local_position(parent_ ? parent_->world_matrix().inverse_apply(world) : world);
}

vec3 transform::lossy_scale() const {
  return parent_ ? vec3::scale(parent_->lossy_scale(), local_scale_) : local_scale_;
}

vec3 transform::euler_angles() const { return parent_ ? parent_->euler_angles() + local_euler_ : local_euler_; }

void transform::set_euler_angles(vec3 world) {
  local_euler_ = parent_ ? world - parent_->euler_angles() : world;
}

vec3 transform::transform_point(vec3 local) const { return world_matrix().apply(local); }

vec3 transform::inverse_transform_point(vec3 world) const { return world_matrix().inverse_apply(world); }

bool transform::is_child_of(const transform& other) const {
  for (const transform* p = this; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

void transform::detach_from_parent() {
  if (!parent_) return;
  parent_->changed_ = true;
  changed_ = true;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool transform::set_parent(transform* new_parent, bool world_position_stays) {
  if (new_parent == parent_) return true;
  // is_child_of also answers true for the transform itself, so this refuses both itself and its
  // descendants; either would make a loop that the walks up the parents never leave.
  if (new_parent && new_parent->is_child_of(*this)) return false;
  // Read before detaching, because all three depend on the old parent.
  const vec3 world_pos = position();
  const vec3 world_euler = euler_angles();
  const vec3 world_scale = lossy_scale();
  const bool was_active = owner_->active_in_hierarchy();
  detach_from_parent();
  if (new_parent) {
    parent_ = new_parent;
    new_parent->children_.push_back(this);
    new_parent->changed_ = true;
    changed_ = true;
  }
  if (world_position_stays) {
    set_position(world_pos);
    set_euler_angles(world_euler);
    const vec3 ps = parent_ ? parent_->lossy_scale() : vec3::one();
    // A world scale of 6 under a parent scale of 3 becomes 2 locally; an axis the parent flattens
    // to 0 gets 0 instead of a division by zero.
    local_scale_ = {ps.x != 0 ? world_scale.x / ps.x : 0.0f, ps.y != 0 ? world_scale.y / ps.y : 0.0f,
                    ps.z != 0 ? world_scale.z / ps.z : 0.0f};
  }
  // Comes last, so the owner is told only once the new parent and the local values are in place.
  owner_->on_hierarchy_activity_changed(was_active);
  return true;
}

transform* transform::root() {
  transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

transform* transform::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int transform::sibling_index() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void transform::set_sibling_index(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, when the list is one shorter: with 4 children, index 4 becomes 3,
  // which is the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
  parent_->changed_ = true;
}

void transform::set_as_last_sibling() {
  if (parent_) set_sibling_index(parent_->child_count());
}

// Takes the first live child of each name and does not go back: if the rest of the path fails
// there, a later sibling of the same name is not tried. An empty path answers this transform
// itself.
transform* transform::find(std::string_view path) const {
  const transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const transform* next = nullptr;
    for (const transform* c : at->children_) {
      if (c->owner_->alive() && c->owner_->name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<transform*>(at);
}

}  // namespace engine
