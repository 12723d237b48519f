/*
 * Ties an object's activity and destruction to its components and its subtree. An activity change
 * walks down the tree and lets each component work out its own hooks. Destruction collects the
 * subtree and takes it through separate passes, so hooks meet a consistent state. Hooks may add
 * components, move children or destroy objects along the way, which is why the walks use indexes,
 * copies and the destroying_ flag.
 */
#include "engine/core/game_object.h"

#include <cassert>
#include <cstdint>
#include <span>

#include "engine/core/app.h"

namespace engine {

void game_object::prefetch_all() const {
  constexpr std::uintptr_t line = 64;
  // Rounds down to the start of a cache line: an object at address 100 begins with the line at 64.
  // The last byte's address bounds the loop, so a partly filled final line is fetched too.
  const auto first = reinterpret_cast<std::uintptr_t>(this) & ~(line - 1);
  const auto last = reinterpret_cast<std::uintptr_t>(this) + sizeof(game_object) - 1;
  for (std::uintptr_t at = first; at <= last; at += line) __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
}

game_object::game_object(engine::app& owner, std::string name)
    : app_(&owner), name_(std::move(name)), transform_(*this) {}

game_object::~game_object() = default;

game_object* game_object::create(std::string name, game_object* parent) {
  engine::app* a = app::current();
  assert(a && "game_object::create needs a running app");
  std::unique_ptr<game_object> owned(new game_object(*a, std::move(name)));
  game_object* raw = owned.get();
  a->register_object(std::move(owned));
  // The app owns the object before it gets a parent. With false, the world position is not held
  // fixed across the move.
  if (parent) raw->transform_.set_parent(&parent->transform_, false);
  return raw;
}

// Goes through the app, whose indexes link objects by name and tag; the flag picks the tag over
// the name.
void game_object::set_name(std::string n) { app_->rename(*this, std::move(n), false); }

void game_object::set_tag(std::string t) { app_->rename(*this, std::move(t), true); }

bool game_object::active_in_hierarchy() const {
  for (const game_object* o = this; o; o = o->parent()) {
    if (!o->active_self_ || !o->alive()) return false;
  }
  return true;
}

game_object* game_object::parent() const { return transform_.parent() ? &transform_.parent()->game_obj() : nullptr; }

void game_object::set_parent(game_object* p, bool world_position_stays) {
  transform_.set_parent(p ? &p->transform_ : nullptr, world_position_stays);
}

void game_object::set_active(bool value) {
  if (active_self_ == value || destroying_ || !alive()) return;
  // Read before the flag changes, so an object under an inactive parent shows no difference and
  // its subtree is left alone.
  const bool was = active_in_hierarchy();
  active_self_ = value;
  transform_.note_change();
  if (engine::transform* p = transform_.parent()) p->note_change();  // its layout holds one child more or less
  on_hierarchy_activity_changed(was);
}

void game_object::on_hierarchy_activity_changed(bool was_active) {
  if (active_in_hierarchy() != was_active) refresh_subtree();
}

void game_object::refresh_subtree() {
  if (destroying_ || !alive()) return;
  // The count is fixed on entry because a component added by a hook is refreshed by attach; the
  // second bound covers a list that shrinks.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) components_[i]->refresh_state();
  // A copy, since hooks run below may change the list of children.
  const std::vector<engine::transform*> children = transform_.children();
  for (engine::transform* c : children) c->game_obj().refresh_subtree();
}

void game_object::attach(std::unique_ptr<component> c) {
  component* raw = c.get();
  raw->owner_ = this;
  raw->app_ = app_;
  components_.push_back(std::move(c));
  transform_.note_change();
  if (destroying_ || !alive()) {
    // Released with its object, which is already on its way out.
    raw->destroying_ = true;
    raw->mark_dead();
    return;
  }
  // Registered before its first refresh, which may run awake and on_enable before add_component
  // returns.
  app_->register_component(raw);
  raw->refresh_state();
}

void game_object::collect_subtree(std::vector<game_object*>& out) {
  // Adding itself before its children puts parents first, the order in which destroy_all runs the
  // hooks.
  out.push_back(this);
  for (engine::transform* c : transform_.children()) {
    if (!c->game_obj().destroying_) c->game_obj().collect_subtree(out);
  }
}

void game_object::destroy() {
  // The frame loop walks components, not their objects, so an object is usually cold here.
  prefetch_all();
  if (destroying_ || !alive()) return;
  // An object without children needs no list: a span over one local pointer serves.
  if (transform_.children_.empty()) {
    game_object* self = this;
    destroy_all(std::span<game_object* const>(&self, 1));
    return;
  }
  std::vector<game_object*> subtree;
  collect_subtree(subtree);
  destroy_all(subtree);
}

void game_object::destroy_all(std::span<game_object* const> subtree) {
  // Marks the whole subtree before any hook runs, so a hook that destroys or deactivates one of
  // these objects changes nothing, and a component added to one is dead at once.
  for (game_object* o : subtree) o->destroying_ = true;
  // Every on_disable in the subtree runs before this call's first on_destroy, so an on_disable can
  // still reach the other components being destroyed with it.
  for (game_object* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      component* c = o->components_[i].get();
      if (c->alive() && !c->destroying_ && c->enabled_state_) {
        c->enabled_state_ = false;
        c->stop_all_routines();
        c->on_disable();
      }
    }
  }
  for (game_object* o : subtree) {
    // The size is read again each round because on_destroy may add a component; attach has marked
    // it dead, so it is skipped.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      component* c = o->components_[i].get();
      if (!c->alive() || c->destroying_) continue;
      c->destroying_ = true;
      c->stop_all_routines();
      if (c->awoken_) c->on_destroy();
      // Marked after its own on_destroy, so components later in the order find this one dead.
      c->mark_dead();
    }
  }
  for (game_object* o : subtree) {
    for (const auto& c : o->components_) app_->unregister_component(c.get());
    o->mark_dead();
    // Its parent's layout no longer holds it.
    if (engine::transform* p = o->transform_.parent()) p->note_change();
    app_->note_dead_object(o);
  }
}

// The mark sits on the root, and survives_scene_load reads it from whatever root the object has
// when asked. A child moved under another root therefore takes that root's answer.
void game_object::dont_destroy_on_load() { transform_.root()->game_obj().survive_ = true; }

bool game_object::survives_scene_load() const {
  const engine::transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->game_obj().survive_;
}

}  // namespace engine
