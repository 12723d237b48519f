// ns_effect::effect_mgr: the battle's single entry point for short-lived visuals: skeletal
// effects (explosions, thunder, heal sparkles, skill symbols, the MISS and CRITICAL marks),
// damage numbers and kill counters. It owns no scene object: it checks a request and raises one
// of eight events, which the battle scenes' lists serve (the effect list: make and remove; the
// damage number list: the damage string events; the kill string list: the kill event). With no
// listener a request is refused, so the same calls are harmless elsewhere. Holds the effect
// table. Made on first use; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "src/model/battle/objects/effect/effect_enum.h"
#include "src/model/battle/objects/effect/effect_info.h"
#include "src/model/battle/objects/effect/util_effect_info.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"

namespace engine {
class game_object;
}

namespace ns_unit {
class unit;
}

namespace ns_effect {

class effect_mgr {
 public:
  static constexpr const char* TAG = "ns_effect.effect_mgr";
  using type = effect_enum::type;
  using ANCHOR_PRESET = logic::enums::ANCHOR_PRESET;

  // Target rectangle (centre, half sizes, world units), scale (a 0 component draws at 1), the
  // object the effect rides on or null, and whether it loops until removed.
  using delegate_make = void(type in_type, float in_center_x, float in_center_y, float in_width_half,
                             float in_height_half, engine::vec2 in_scale, engine::game_object* in_parent,
                             bool in_is_loop);
  // NONE: every effect.
  using delegate_remove = void(type in_type);
  using delegate_make_damage_string = void(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value);
  using delegate_make_damage_string2 = void(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value);
  using delegate_make_damage_string3 = void(ns_unit::unit* in_unit, engine::color in_color,
                                            const std::string& in_text);
  using delegate_make_damage_string4 = void(ns_unit::unit* in_unit, ns_unit::unit_enum::damage_type in_damage_type,
                                            const std::string& in_text);
  using delegate_reset_damage_string = void();
  using delegate_make_kill_string = void(ns_unit::unit* in_unit, int in_count);

  ns_custom::event<delegate_make> event_make;
  ns_custom::event<delegate_remove> event_remove;
  ns_custom::event<delegate_make_damage_string> event_make_damage_string;
  ns_custom::event<delegate_make_damage_string2> event_make_damage_string2;
  ns_custom::event<delegate_make_damage_string3> event_make_damage_string3;
  ns_custom::event<delegate_make_damage_string4> event_make_damage_string4;
  ns_custom::event<delegate_reset_damage_string> event_reset_damage_string;
  ns_custom::event<delegate_make_kill_string> event_make_kill_string;

  static effect_mgr& instance();

  // A fresh effect table.
  void init() { util_effect_info_ = std::make_unique<util_effect_info>(); }

  // The main request: refused while battle effects are off, for NONE and without a listener.
  // DUST1 goes to the particle manager (centre point and horizontal scale only); every other
  // type raises event_make after in_delay_sec of scaled battle time (EFFECT_MAKE timer; at once
  // for 0 or less).
  bool dispatch_make(type in_type, float in_center_x, float in_center_y, float in_width_half, float in_height_half,
                     float in_delay_sec, engine::vec2 in_scale, engine::game_object* in_parent, bool in_is_loop);
  // The same on a unit's body rectangle; false for NONE or a missing unit.
  bool dispatch_make(type in_type, ns_unit::unit* in_unit, float in_delay_sec, float in_scale_x, float in_scale_y,
                     engine::game_object* in_parent, bool in_is_loop);
  // The timer's completion: the eight values back, raised without testing the switch again.
  void dispatch_make(const obj_list& in_obj_list);
  bool dispatch_remove(type in_type);

  bool dispatch_make_damage_string(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value);
  bool dispatch_make_damage_string(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value);
  // The text forms need a unit and a non-empty text.
  bool dispatch_make_damage_string(ns_unit::unit* in_unit, engine::color in_color, const std::string& in_text);
  bool dispatch_make_damage_string(ns_unit::unit* in_unit, ns_unit::unit_enum::damage_type in_damage_type,
                                   const std::string& in_text);
  bool dispatch_reset_damage_string();
  bool dispatch_make_kill_string(ns_unit::unit* in_unit, int in_count);

  // The death burst of a unit (a particle, not parented).
  bool show_dead_using_unit(ns_unit::unit* in_unit);
  // The skill symbol over a unit (the monster's own for monsters), riding on it.
  bool show_skill_symbol(ns_unit::unit* in_unit);
  bool show_bubble_msg(ns_unit::unit* in_unit);
  // The talk icon over a unit, looping until removed.
  bool show_talk_icon(ns_unit::unit* in_unit);

  std::shared_ptr<effect_info> get_effect_info(type in_type) const;
  std::string get_filename(type in_type) const;
  ANCHOR_PRESET get_show_pos(type in_type) const;
  ANCHOR_PRESET get_anchor(type in_type) const;
  const util_effect_info* table() const { return util_effect_info_.get(); }
  // The hit effect of a damage type (a skill's own for the skill damage types); the default
  // when there is none.
  type get_hurt_effect_type(ns_unit::unit_enum::damage_type in_damage_type, ns_skill::skill_enum::index in_skill_index,
                            type in_default_type) const;

  // Test fixtures: no listeners, a fresh table.
  void reset_for_test();

 private:
  effect_mgr() { init(); }

  bool show_on_unit(type in_type, ns_unit::unit* in_unit, engine::vec2 in_scale, bool in_is_loop);

  std::unique_ptr<util_effect_info> util_effect_info_;
};

}  // namespace ns_effect
