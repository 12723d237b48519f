/*
 * Moves particles between the showing list and the idle pool, both held by items_. A make request
 * either shows a pooled object at once through reuse or starts a factory load that reports back to
 * onItemMakeComplete; both routes finish in add_item. A particle leaves through onComplete,
 * onItemHide or onReset, and is then hidden, taken off the showing list and pushed to the pool.
 * Hide and reset also cancel at the factory, because a requested particle may not be in the list
 * yet.
 */
#include "src/model/battle/objects/particle/ui/particle_list.h"

#include "engine/core/game_object.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_particle {

void particle_list::awake() {
  init();
  add_event();
}

void particle_list::init() {
  // The callback captures this, so the factory must not call back once the list is gone; dispose()
  // drops it.
  factory_ = std::make_unique<particle_factory>([this](particle_item* in_item) { onItemMakeComplete(in_item); });
}

bool particle_list::add_event() {
  // A false from the base leaves the manager's events untouched. Each handler added here needs its
  // counterpart in remove_event.
  if (!ComponentCustomCallback::add_event()) return false;
  particle_mgr& mgr = particle_mgr::instance();
  mgr.event_make.add(this, &particle_list::onItemMake);
  mgr.event_hide.add(this, &particle_list::onItemHide);
  mgr.event_reset.add(this, &particle_list::onReset);
  return true;
}

bool particle_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  particle_mgr& mgr = particle_mgr::instance();
  mgr.event_make.remove(this, &particle_list::onItemMake);
  mgr.event_hide.remove(this, &particle_list::onItemHide);
  mgr.event_reset.remove(this, &particle_list::onReset);
  return true;
}

void particle_list::dispose() {
  ComponentCustomCallback::dispose();
  // Particles outlive the list only until the scene goes; none may call back into it meanwhile.
  items_.release(this, &particle_list::onComplete);
  // From here on factory_ is null, which is why make_item, onItemHide and the resets test it
  // first.
  if (factory_) {
    factory_->dispose();
    factory_.reset();
  }
}

void particle_list::onItemMake(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                               bool in_use_parent) {
  // Effects may have been switched off since the request.
  if (!battle_mgr::instance().is_effect_enable()) return;
  make_item(in_type, in_x, in_y, in_scale, in_unit, in_use_parent);
}

bool particle_list::make_item(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                              bool in_use_parent) {
  if (in_type == type::NONE || !factory_) return false;
  if (in_unit) {
    const int id = in_unit->id();
    if (get_item(in_type, id)) return false;
    // One on its way counts as showing: a second load would leave a circle no hide removes.
    if (in_use_parent && factory_->is_pending(in_type, id)) return false;
  }
  if (particle_item* item = pop_item(in_type)) return reuse(item, in_x, in_y, in_scale, in_unit, in_use_parent);
  return factory_->make(in_type, in_x, in_y, in_scale, in_unit, in_use_parent);
}

bool particle_list::reuse(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                          bool in_use_parent) {
  // The item has already left the pool, so a failed placement must push it back or neither the
  // pool nor the list would hold it.
  if (!particle_factory::set_info(in_item, in_x, in_y, in_scale, in_unit, in_use_parent)) {
    push_item(in_item);
    return false;
  }
  // Activating restarts its system and its life check.
  util_mgr::instance().set_visible_obj(&in_item->game_obj(), true);
  return add_item(in_item);
}

void particle_list::onItemMakeComplete(particle_item* in_item) {
  if (!in_item) return;
  // Added only when there is no listener, so one completion does not run onComplete twice. reuse
  // adds none and relies on this one.
  if (!in_item->is_event_complete_exist()) in_item->event_complete.add(this, &particle_list::onComplete);
  add_item(in_item);
}

void particle_list::onComplete(particle_item* in_item) {
  if (!in_item) return;
  util_mgr::instance().set_visible_obj(&in_item->game_obj(), false);
  // Off the showing list before it goes idle: left there, get_item would still find it and
  // make_item would refuse that kind on the unit.
  remove_item(in_item);
  push_item(in_item);
}

void particle_list::onItemHide(type in_type, ns_unit::unit* in_unit) {
  if (!in_unit) return;
  // While the particle is still loading, the lookup below finds nothing and only this cancel has
  // an effect.
  if (factory_) factory_->cancel(in_type, in_unit->id());
  if (particle_item* item = remove_item(in_type, in_unit->id())) hide_and_push(item);
}

void particle_list::onReset(int in_unit_id) {
  // A negative id stands for everything: -1 clears the whole list, 7 only the particles with unit
  // id 7.
  if (in_unit_id < 0) {
    reset_all();
  } else {
    reset_using_unit(in_unit_id);
  }
}

bool particle_list::add_item(particle_item* in_item) { return items_.add(in_item); }

bool particle_list::remove_item(particle_item* in_item) { return items_.remove(in_item); }

particle_item* particle_list::remove_item(type in_type, int in_unit_id) {
  particle_item* item = get_item(in_type, in_unit_id);
  if (item) remove_item(item);
  return item;
}

particle_item* particle_list::get_item(type in_type, int in_unit_id) const {
  // Free particles carry unit id -1, so a negative id must not be allowed to match one of them.
  if (in_unit_id < 0 || in_type == type::NONE) return nullptr;
  for (const engine::ref<particle_item>& r : items_.items()) {
    particle_item* item = r.get();
    if (item && item->particle_type() == in_type && item->unit_id() == in_unit_id) return item;
  }
  return nullptr;
}

bool particle_list::push_item(particle_item* in_item) { return items_.push(in_item); }

particle_item* particle_list::pop_item(type in_type) { return items_.pop(static_cast<int>(in_type)); }

void particle_list::hide_and_push(particle_item* in_item) {
  util_mgr::instance().set_visible_obj(&in_item->game_obj(), false);
  push_item(in_item);
}

bool particle_list::reset_all() {
  if (factory_) factory_->cancel_all();
  // The answer covers showing particles only: with loads cancelled but nothing showing it is
  // false.
  if (items_.count() == 0) return false;
  for (particle_item* item : items_.take_all()) hide_and_push(item);
  return true;
}

bool particle_list::reset_using_unit(int in_unit_id) {
  if (factory_) factory_->cancel_unit(in_unit_id);
  // Matches are collected first, since reset() removes from the showing list while it walks its
  // argument.
  return reset(items_.find_all([&](const particle_item& p) { return p.unit_id() == in_unit_id; }));
}

bool particle_list::reset(const std::vector<particle_item*>& in_list) {
  for (particle_item* item : in_list) {
    if (!item) continue;
    remove_item(item);
    hide_and_push(item);
  }
  return !in_list.empty();
}

}  // namespace ns_particle
