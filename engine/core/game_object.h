// A scene object: name, tag, layer, active flag, its transform and its components.
// Created with game_object::create; owned by the running app. It belongs to the active scene
// unless marked to survive scene loads. Destroying it (and its subtree) is immediate for every
// observer (it reads as dead, its components' on_disable/on_destroy run); its memory is
// released at the end of the frame.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/object.h"
#include "engine/core/object_index.h"
#include "engine/core/small_object_allocator.h"
#include "engine/core/transform.h"

namespace engine {

class app;

class game_object final : public object {
 public:
  // Makes an active object under the given parent (last child), or at the root; needs a running
  // app (app::current()).
  static game_object* create(std::string name = "game_object", game_object* parent = nullptr);
  ~game_object() override;

  const std::string& name() const { return name_; }
  void set_name(std::string n);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t);
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const;
  void set_active(bool value);

  engine::transform& transform() { return transform_; }
  const engine::transform& transform() const { return transform_; }
  game_object* parent() const;
  void set_parent(game_object* parent, bool world_position_stays = true);
  engine::app& app() const { return *app_; }

  template <class T, class... Args>
  T* add_component(Args&&... args);
  // Live components only; the first of type T (or derived) in add order.
  template <class T>
  T* get_component() const;
  template <class T>
  std::vector<T*> get_components() const;
  // Depth-first over this object and its descendants; inactive ones only when asked.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  using component_list =
      std::vector<std::unique_ptr<component>, detail::small_object_allocator<std::unique_ptr<component>>>;
  const component_list& components() const { return components_; }

  void destroy();
  // Keeps this object's hierarchy (from its root) when another scene loads.
  void dont_destroy_on_load();
  bool survives_scene_load() const;

 private:
  friend class engine::transform;
  friend class app;
  friend class object_index;
  game_object(engine::app& owner, std::string name);

  void attach(std::unique_ptr<component> c);
  // Asks for every cache line of the object at once: a destroy and the release read and write
  // all of it, and the misses then overlap instead of coming one after another.
  void prefetch_all() const;
  void on_hierarchy_activity_changed(bool was_active);
  void refresh_subtree();
  void collect_subtree(std::vector<game_object*>& out);
  // Disables, then destroys, the components of every object given (a subtree, parents first).
  void destroy_all(std::span<game_object* const> subtree);

  engine::app* app_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool survive_ = false;
  bool destroying_ = false;
  bool prune_children_ = false;           // a child died this frame: the release drops it from children
  std::uint32_t slot_ = detail::no_slot;  // in the app's object list
  // Neighbours in the app's name and tag indexes (objects of one name in creation order).
  game_object* name_prev_ = nullptr;
  game_object* name_next_ = nullptr;
  game_object* tag_prev_ = nullptr;
  game_object* tag_next_ = nullptr;
  index_chain* name_chain_ = nullptr;
  index_chain* tag_chain_ = nullptr;
  std::uint32_t name_waiting_ = object_index::not_waiting;  // its place among those not linked yet
  std::uint32_t tag_waiting_ = object_index::not_waiting;
  engine::transform transform_;
  component_list components_;
};

template <class T, class... Args>
T* game_object::add_component(Args&&... args) {
  static_assert(std::is_base_of_v<component, T>, "add_component needs a component type");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  owned->type_id_ = detail::component_type_id<T>();
  attach(std::move(owned));
  return raw;
}

template <class T>
T* game_object::get_component() const {
  for (const auto& c : components_) {
    if (!c->alive()) continue;
    if (T* t = detail::component_cast<T>(c.get(), c->type_id_)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> game_object::get_components() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (!c->alive()) continue;
    if (T* t = detail::component_cast<T>(c.get(), c->type_id_)) out.push_back(t);
  }
  return out;
}

template <class T>
T* game_object::get_component_in_children(bool include_inactive) const {
  if (!alive() || (!include_inactive && !active_in_hierarchy())) return nullptr;
  if (T* t = get_component<T>()) return t;
  for (const engine::transform* c : transform_.children()) {
    if (T* t = c->game_obj().get_component_in_children<T>(include_inactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> game_object::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!alive() || (!include_inactive && !active_in_hierarchy())) return out;
  for (T* t : get_components<T>()) out.push_back(t);
  for (const engine::transform* c : transform_.children()) {
    for (T* t : c->game_obj().get_components_in_children<T>(include_inactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* component::get_component() const {
  return owner_->get_component<T>();
}

template <class T>
T* component::get_component_in_children(bool include_inactive) const {
  return owner_->get_component_in_children<T>(include_inactive);
}

}  // namespace engine
