/*
 * Turns the effect manager's make events into animated numbers drawn from a pool. The overloads
 * taking a unit run through show_item, which checks the request, has place_on_unit work out a
 * position and then joins the position overload in show_item_internal. There a number is popped or
 * cloned, shown and put on the showing list. It leaves that list through onComplete when it ends,
 * or through reset, and both hide it and push it back for reuse. The depth counter and the jitter
 * source are shared by all numbers placed over units.
 */
#include "src/model/battle/objects/effect/ui/damage_effect_list.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/effect/effect_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

namespace {

using self = damage_effect_list;
using make_pos = void (self::*)(engine::vec2, engine::color, std::int64_t);
using make_unit_value = void (self::*)(ns_unit::unit*, engine::color, std::int64_t);
using make_unit_text = void (self::*)(ns_unit::unit*, engine::color, const std::string&);
using make_unit_type = void (self::*)(ns_unit::unit*, self::damage_type, const std::string&);

constexpr float START_SCALE = 3.0f;
constexpr float END_SCALE = 1.0f;

}  // namespace

// A damage type without a case of its own gets the normal colour and pops from 3 to 1. A critical
// pops from 3.5 and settles at 1.5, so it stays half again as large as a normal number.
damage_effect_list::style damage_effect_list::get_style(damage_type in_damage_type) {
  switch (in_damage_type) {
    case damage_type::CRITICAL:
      return {{1.0f, 0.0f, 0.0f, 1.0f}, 3.5f, 1.5f};
    case damage_type::SKILL:
      return {{1.0f, 0.0f, 1.0f, 1.0f}, 4.0f, 2.0f};
    case damage_type::SKILL_DPS:
      return {{0.5f, 0.5f, 0.5f, 1.0f}, 3.5f, 1.5f};
    case damage_type::HEAL:
      return {{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, START_SCALE, END_SCALE};
    default:
      return {util_mgr::instance().convert_color_using_string(COLOR_NORMAL, {1.0f, 1.0f, 1.0f, 1.0f}), START_SCALE,
              END_SCALE};
  }
}

bool damage_effect_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  effect_mgr& mgr = effect_mgr::instance();
  // onMake is overloaded, so each cast picks the signature that its event takes. remove_event has
  // to name the same overload for the same event.
  mgr.event_make_damage_string.add(this, static_cast<make_pos>(&self::onMake));
  mgr.event_make_damage_string2.add(this, static_cast<make_unit_value>(&self::onMake));
  mgr.event_make_damage_string3.add(this, static_cast<make_unit_text>(&self::onMake));
  mgr.event_make_damage_string4.add(this, static_cast<make_unit_type>(&self::onMake));
  mgr.event_reset_damage_string.add(this, &self::onReset);
  return true;
}

bool damage_effect_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  effect_mgr& mgr = effect_mgr::instance();
  mgr.event_make_damage_string.remove(this, static_cast<make_pos>(&self::onMake));
  mgr.event_make_damage_string2.remove(this, static_cast<make_unit_value>(&self::onMake));
  mgr.event_make_damage_string3.remove(this, static_cast<make_unit_text>(&self::onMake));
  mgr.event_make_damage_string4.remove(this, static_cast<make_unit_type>(&self::onMake));
  mgr.event_reset_damage_string.remove(this, &self::onReset);
  return true;
}

void damage_effect_list::dispose() {
  ComponentCustomCallback::dispose();
  // The numbers stay until their scene goes; none may call back into the list meanwhile.
  items_.release(this, &self::onComplete);
}

void damage_effect_list::onMake(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value) {
  show_item(in_pos, in_color, in_value);
}

void damage_effect_list::onMake(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value) {
  if (in_unit) show_item(in_unit, in_color, in_value);
}

void damage_effect_list::onMake(ns_unit::unit* in_unit, engine::color in_color, const std::string& in_text) {
  if (in_unit) show_item(in_unit, in_color, in_text);
}

void damage_effect_list::onMake(ns_unit::unit* in_unit, damage_type in_damage_type, const std::string& in_text) {
  if (in_unit) show_item(in_unit, in_damage_type, in_text);
}

// No empty text can arise here, since a value of 0 becomes "0". The damage switch is left to
// show_item_internal.
bool damage_effect_list::show_item(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value) {
  return show_item_internal(nullptr, {in_pos.x, in_pos.y, 0.0f}, in_color, std::to_string(in_value), START_SCALE,
                            END_SCALE);
}

bool damage_effect_list::show_item(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value) {
  return show_item(in_unit, in_color, std::to_string(in_value));
}

bool damage_effect_list::show_item(ns_unit::unit* in_unit, engine::color in_color, const std::string& in_text) {
  // Checked before place_on_unit, which draws two random values and uses up a depth step: a
  // refused request leaves both untouched. show_item_internal tests the switch and the text again
  // for callers that reach it directly.
  if (!battle_mgr::instance().is_damage_enable() || !in_unit || in_text.empty()) return false;
  engine::vec3 pos;
  place_on_unit(in_unit, pos);
  return show_item_internal(nullptr, pos, in_color, in_text, START_SCALE, END_SCALE);
}

bool damage_effect_list::show_item(ns_unit::unit* in_unit, damage_type in_damage_type, const std::string& in_text) {
  if (!battle_mgr::instance().is_damage_enable() || !in_unit || in_text.empty()) return false;
  engine::vec3 pos;
  place_on_unit(in_unit, pos);
  const style s = get_style(in_damage_type);
  return show_item_internal(nullptr, pos, s.color, in_text, s.scale_from, s.scale_to);
}

bool damage_effect_list::place_on_unit(ns_unit::unit* in_unit, engine::vec3& out_pos) {
  const engine::vec2 offset = in_unit->damage_string_pos();
  // An offset of exactly (0, 0) counts as none set, and the number goes above the body: a unit at
  // y 2 with height 1.5 gets 2 + 1.5 + 0.7 = 4.2 before jitter. One non-zero component is enough
  // for the offset to be used as a whole, and the height then plays no part.
  if (offset.x == 0.0f && offset.y == 0.0f) {
    out_pos.x = in_unit->x();
    out_pos.y = in_unit->y() + in_unit->height() + DEFAULT_OFFSET_Y;
  } else {
    out_pos.x = in_unit->x() + offset.x;
    out_pos.y = in_unit->y() + offset.y;
  }
  std::uniform_real_distribution<float> jitter(-RANDOM_RANGE, RANDOM_RANGE);
  out_pos.x += jitter(jitter_random_);
  out_pos.y += jitter(jitter_random_);
  // The number takes the current depth and the step comes after, so the first gets 0 and the
  // second -0.01.
  out_pos.z = current_pos_z_;
  return refresh_pos_z();
}

bool damage_effect_list::refresh_pos_z() {
  // 32-bit steps, so the cycle is as long as the float arithmetic makes it (701 numbers from 0).
  current_pos_z_ -= Z_ADD;
  // Despite its name MAX_Z is the lowest depth allowed. The test is strict, so a depth equal to it
  // would still be used before the wrap to 0.
  if (current_pos_z_ < MAX_Z) current_pos_z_ = 0.0f;
  return true;
}

bool damage_effect_list::show_item_internal(engine::game_object* in_parent, engine::vec3 in_pos, engine::color in_color,
                                            const std::string& in_text, float in_start_scale, float in_end_scale) {
  if (!battle_mgr::instance().is_damage_enable() || in_text.empty()) return false;
  // All damage numbers share pool index 0, as they differ only in what show is given. The handler
  // goes along so that a finished number can report to onComplete.
  damage_effect* item = items_.pop_or_clone(0, prefab_effect_.get(), this, &self::onComplete);
  if (!item) return false;
  // Set even when null, because a reused number may still hang from the parent of its last
  // showing.
  item->transform().set_parent(in_parent ? &in_parent->transform() : nullptr, false);
  item->show(in_pos, in_color, in_text, in_start_scale, in_end_scale);
  return add_item(item);
}

// The clone goes straight to the caller: here it is neither put on the showing list nor given the
// onComplete handler.
damage_effect* damage_effect_list::make_item() { return ns_pool::pool_list<damage_effect>::clone(prefab_effect_.get()); }

// Taken off the showing list before it is pooled. A number in both places could be handed out
// again while a later reset still counted it as showing and pushed it a second time.
void damage_effect_list::onComplete(damage_effect* in_item) {
  if (!in_item) return;
  in_item->hide();
  remove_item(in_item);
  push_item(in_item);
}

bool damage_effect_list::reset() {
  if (items_.count() == 0) return false;
  // take_all stands in for the remove_item calls of onComplete, so the loop only has to hide and
  // pool.
  for (damage_effect* item : items_.take_all()) {
    item->hide();
    push_item(item);
  }
  return true;
}

}  // namespace ns_effect
