/*
 * Checks requests for visuals and passes each on as an event, a particle or a timer entry. The
 * unit forms of a make request reduce the unit to its body rectangle and end in the coordinate
 * form, which diverts particle types and packs the rest into a value list for the timer. The list
 * overload unpacks those values and raises event_make. Damage and kill texts skip the timer and
 * are raised directly. The row getters read the table that init creates.
 */
#include "src/model/battle/objects/effect/effect_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/converter_damage_effect_mgr.h"
#include "src/model/battle/objects/converter_effect_particle_mgr.h"
#include "src/model/battle/objects/converter_skill_effect_mgr.h"
#include "src/model/battle/objects/particle/particle_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

namespace {

// Number of values a delayed make request carries. The order in which they are packed must match
// the indexes 0 to 7 used for unpacking, so a new value means changing both places and this count.
constexpr int MAKE_VALUES = 8;

}  // namespace

effect_mgr& effect_mgr::instance() {
  static effect_mgr mgr;
  return mgr;
}

// init replaces the table, so a pointer obtained earlier from table() must not be used after this.
void effect_mgr::reset_for_test() {
  event_make.clear();
  event_remove.clear();
  event_make_damage_string.clear();
  event_make_damage_string2.clear();
  event_make_damage_string3.clear();
  event_make_damage_string4.clear();
  event_reset_damage_string.clear();
  event_make_kill_string.clear();
  init();
}

bool effect_mgr::dispatch_make(type in_type, float in_center_x, float in_center_y, float in_width_half,
                               float in_height_half, float in_delay_sec, engine::vec2 in_scale,
                               engine::game_object* in_parent, bool in_is_loop) {
  // The listener test stands before the particle branch, so a particle type is refused too when
  // nobody listens to event_make, although that event is not raised for it.
  if (!battle_mgr::instance().is_effect_enable() || in_type == type::NONE || event_make.empty()) return false;
  const auto particle = converter_effect_particle_mgr::instance().get_particle_type(in_type);
  if (particle != ns_particle::particle_enum::type::NONE) {
    // The delay is handed to the particle manager, so this path needs no timer.
    return ns_particle::particle_mgr::instance().show_particle(particle, in_center_x, in_center_y, in_delay_sec,
                                                               in_scale.x);
  }
  ns_timer::timer* t = ns_timer::timer::instance();
  // Skeletal effects go through the timer even with a delay of 0, so without a timer they are
  // refused.
  if (!t) return false;
  // The parent travels as a handle: it may be destroyed before a delayed effect appears.
  obj_list values = util_mgr::instance().make_obj_list(in_type, in_center_x, in_center_y, in_width_half,
                                                       in_height_half, in_scale,
                                                       engine::ref<engine::game_object>(in_parent), in_is_loop);
  // The callback captures nothing and gets all it needs from the value list. The result tells
  // whether the timer took the request, not whether the effect has appeared.
  return t->start_using_sec(
      ns_timer::timer_enum::type::EFFECT_MAKE, in_delay_sec, false,
      [](const obj_list& in_list) { effect_mgr::instance().dispatch_make(in_list); }, values, false);
}

bool effect_mgr::dispatch_make(type in_type, ns_unit::unit* in_unit, float in_delay_sec, float in_scale_x,
                               float in_scale_y, engine::game_object* in_parent, bool in_is_loop) {
  if (in_type == type::NONE || !in_unit) return false;
  // The rectangle is read now, not when the delay ends: with a delay of 0.5 s the effect is placed
  // where the unit stood half a second earlier.
  return dispatch_make(in_type, in_unit->center_x(), in_unit->center_y(), in_unit->width_half(),
                       in_unit->height_half(), in_delay_sec, {in_scale_x, in_scale_y}, in_parent, in_is_loop);
}

void effect_mgr::dispatch_make(const obj_list& in_obj_list) {
  // The listener is tested again because it may have gone during the delay; a short list is
  // dropped whole rather than filled with defaults.
  if (!in_obj_list || event_make.empty() || in_obj_list->size() < MAKE_VALUES) return;
  const util_mgr& u = util_mgr::instance();
  // If the parent was destroyed in the meantime the handle gives null, and the effect is still
  // raised, just without an object to ride on.
  const auto parent = u.unpack<engine::ref<engine::game_object>>(in_obj_list, 6, nullptr);
  event_make.raise(u.unpack<type>(in_obj_list, 0, type::NONE), u.unpack<float>(in_obj_list, 1, 0.0f),
                   u.unpack<float>(in_obj_list, 2, 0.0f), u.unpack<float>(in_obj_list, 3, 0.0f),
                   u.unpack<float>(in_obj_list, 4, 0.0f),
                   u.unpack<engine::vec2>(in_obj_list, 5, engine::vec2{}), parent.get(),
                   u.unpack<bool>(in_obj_list, 7, false));
}

bool effect_mgr::dispatch_remove(type in_type) { return event_remove.raise(in_type); }

bool effect_mgr::dispatch_make_damage_string(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value) {
  return event_make_damage_string.raise(in_pos, in_color, in_value);
}

bool effect_mgr::dispatch_make_damage_string(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value) {
  if (!in_unit || event_make_damage_string2.empty()) return false;
  return event_make_damage_string2.raise(in_unit, in_color, in_value);
}

bool effect_mgr::dispatch_make_damage_string(ns_unit::unit* in_unit, engine::color in_color,
                                             const std::string& in_text) {
  if (!in_unit || in_text.empty() || event_make_damage_string3.empty()) return false;
  return event_make_damage_string3.raise(in_unit, in_color, in_text);
}

bool effect_mgr::dispatch_make_damage_string(ns_unit::unit* in_unit, ns_unit::unit_enum::damage_type in_damage_type,
                                             const std::string& in_text) {
  // This form sends the damage type in place of a colour, so the look of the text is left to the
  // listener.
  if (!in_unit || in_text.empty() || event_make_damage_string4.empty()) return false;
  return event_make_damage_string4.raise(in_unit, in_damage_type, in_text);
}

bool effect_mgr::dispatch_reset_damage_string() { return event_reset_damage_string.raise(); }

bool effect_mgr::dispatch_make_kill_string(ns_unit::unit* in_unit, int in_count) {
  return event_make_kill_string.raise(in_unit, in_count);
}

bool effect_mgr::show_dead_using_unit(ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  // Goes straight to the particle manager, so neither the effect switch nor the event_make
  // listener is consulted here.
  return ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::type::SUPER_EVIL_DEATH,
                                                             in_unit, false);
}

// Common path of the symbol, bubble and talk icon: no delay, and the unit's own object as parent
// so that the visual follows it.
bool effect_mgr::show_on_unit(type in_type, ns_unit::unit* in_unit, engine::vec2 in_scale, bool in_is_loop) {
  if (!in_unit) return false;
  return dispatch_make(in_type, in_unit->center_x(), in_unit->center_y(), in_unit->width_half(),
                       in_unit->height_half(), 0.0f, in_scale, &in_unit->game_obj(), in_is_loop);
}

bool effect_mgr::show_skill_symbol(ns_unit::unit* in_unit) {
  if (!in_unit) return false;
  const type symbol =
      in_unit->unit_type() == ns_unit::unit_enum::unit_type::MONSTER ? type::SKILL_SYMBOL_MONSTER : type::SKILL_SYMBOL;
  return show_on_unit(symbol, in_unit, engine::vec2{}, false);
}

bool effect_mgr::show_bubble_msg(ns_unit::unit* in_unit) {
  return show_on_unit(type::BUBBLE_MSG, in_unit, {0.7f, 0.7f}, false);
}

bool effect_mgr::show_talk_icon(ns_unit::unit* in_unit) {
  // The loop flag keeps the icon up until a dispatch_remove, which names only a type and not a
  // unit.
  return show_on_unit(type::TALK_ICON, in_unit, {0.7f, 0.7f}, true);
}

// Null stands for NONE, a missing table or a type without a row; the three getters below turn that
// null into an empty name or ANCHOR_PRESET::NONE.
std::shared_ptr<effect_info> effect_mgr::get_effect_info(type in_type) const {
  if (in_type == type::NONE || !util_effect_info_) return nullptr;
  return util_effect_info_->get_item(in_type);
}

std::string effect_mgr::get_filename(type in_type) const {
  const auto row = get_effect_info(in_type);
  return row ? row->filename() : std::string();
}

effect_mgr::ANCHOR_PRESET effect_mgr::get_show_pos(type in_type) const {
  const auto row = get_effect_info(in_type);
  return row ? row->show_pos() : ANCHOR_PRESET::NONE;
}

effect_mgr::ANCHOR_PRESET effect_mgr::get_anchor(type in_type) const {
  const auto row = get_effect_info(in_type);
  return row ? row->anchor() : ANCHOR_PRESET::NONE;
}

effect_mgr::type effect_mgr::get_hurt_effect_type(ns_unit::unit_enum::damage_type in_damage_type,
                                                  ns_skill::skill_enum::index in_skill_index,
                                                  type in_default_type) const {
  using damage = ns_unit::unit_enum::damage_type;
  // For the three skill damage types the skill index alone picks the effect; for the others the
  // index is ignored and the damage type decides.
  const bool is_skill =
      in_damage_type == damage::SKILL || in_damage_type == damage::SKILL_DIRECT || in_damage_type == damage::SKILL_UNABLE_DODGE;
  const type found = is_skill ? converter_skill_effect_mgr::instance().get_effect_type(in_skill_index)
                              : converter_damage_effect_mgr::instance().get_effect_type(in_damage_type);
  // SKILL_DIRECT with an index that has no effect of its own ends here with in_default_type; there
  // is no second lookup by damage type.
  return found == type::NONE ? in_default_type : found;
}

}  // namespace ns_effect
