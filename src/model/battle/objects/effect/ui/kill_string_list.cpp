/*
 * Turns kill events into counters over units: onMake passes through show_item, which works out the
 * place above the unit, to show_item_internal, which obtains a counter, parents it and starts it.
 * The counter reports its end through onComplete, which puts it back in the pool for the next
 * kill.
 */
#include "src/model/battle/objects/effect/ui/kill_string_list.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

void kill_string_list::awake() {
  util_mgr::instance().check_null(TAG, prefab_effect_.get(), "prefab_effect");
  add_event();
}

bool kill_string_list::add_event() {
  // When the base refuses, the subscription is skipped as well; remove_event follows the same
  // pattern.
  if (!ComponentCustomCallback::add_event()) return false;
  effect_mgr::instance().event_make_kill_string.add(this, &kill_string_list::onMake);
  return true;
}

bool kill_string_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  effect_mgr::instance().event_make_kill_string.remove(this, &kill_string_list::onMake);
  return true;
}

void kill_string_list::dispose() {
  ComponentCustomCallback::dispose();
  // Pooled counters must not call back into a list that is gone.
  pool_.release(this, &kill_string_list::onComplete);
}

void kill_string_list::onMake(ns_unit::unit* in_unit, int in_count) {
  if (in_unit) show_item(in_unit, in_count);
}

bool kill_string_list::show_item(ns_unit::unit* in_unit, int in_count) {
  if (!in_unit) return false;
  // The position is local to the unit: a height of 1.5 puts the counter at y 1.7.
  return show_item_internal(&in_unit->transform(), {0.0f, in_unit->height() + OFFSET_Y}, in_count);
}

bool kill_string_list::show_item_internal(engine::transform* in_parent, engine::vec2 in_pos, int in_count) {
  // Tested before the pool is touched, so no counter is taken or cloned while the display is off.
  if (!battle_mgr::instance().is_damage_enable()) return false;
  // Index 0 carries no meaning here, as counters answer true for whatever index is asked.
  kill_string* item = pool_.pop_or_clone(0, prefab_effect_.get(), this, &kill_string_list::onComplete);
  if (!item) return false;
  // Parented before show, which then writes position and scale relative to the unit.
  item->transform().set_parent(in_parent, false);
  return item->show(in_pos, in_count);
}

void kill_string_list::onComplete(kill_string* in_item) {
  if (!in_item) return;
  in_item->hide();
  push_item(in_item);
}

kill_string* kill_string_list::make_item() { return ns_pool::pool_list<kill_string>::clone(prefab_effect_.get()); }

kill_string* kill_string_list::pop_item() { return pool_.pop(0); }

bool kill_string_list::push_item(kill_string* in_item) { return pool_.push(in_item); }

}  // namespace ns_effect
