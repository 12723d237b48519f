// ns_effect::damage_effect_list: the battle scene's damage numbers. Serves the effect manager's
// damage-string events: places a number over the unit (its damage-number offset, or 0.7 above its
// body), jitters it by up to 0.3 each way, styles it by damage type and steps the drawing depth by
// -0.01 per number (back to 0 past -7); numbers are pooled and reused last in, first out, and
// the reset event takes every showing number back. Follows battle_mgr's damage switch. A
// component of every battle scene; subscribes when it wakes, lets go of everything when disposed.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "src/model/battle/objects/effect/ui/damage_effect.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/pool_list.h"

namespace ns_unit {
class unit;
}

namespace ns_effect {

class damage_effect_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_effect.damage_effect_list";
  static constexpr float MAX_Z = -7.0f;
  static constexpr float Z_ADD = 0.01f;
  static constexpr float RANDOM_RANGE = 0.3f;
  static constexpr float DEFAULT_OFFSET_Y = 0.7f;
  static constexpr const char* COLOR_NORMAL = "#FAED4E";
  using damage_type = ns_unit::unit_enum::damage_type;

  // The colour and the scales a number of that damage type pops from and settles at.
  struct style {
    engine::color color;
    float scale_from;
    float scale_to;
  };
  static style get_style(damage_type in_damage_type);

  // The number template (an instance kept inactive in the scene).
  void set_prefab_effect(damage_effect* in_prefab) { prefab_effect_ = in_prefab; }

  // The manager's events.
  void onMake(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value);
  void onMake(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value);
  void onMake(ns_unit::unit* in_unit, engine::color in_color, const std::string& in_text);
  void onMake(ns_unit::unit* in_unit, damage_type in_damage_type, const std::string& in_text);
  void onReset() { reset(); }

  // At a position (z 0), start scale 3, end scale 1, neither jittered nor depth-stepped.
  bool show_item(engine::vec2 in_pos, engine::color in_color, std::int64_t in_value);
  bool show_item(ns_unit::unit* in_unit, engine::color in_color, std::int64_t in_value);
  // Over a unit in that colour (3 to 1), or styled by the damage type; false while damage numbers
  // are off, without a unit or for an empty text.
  bool show_item(ns_unit::unit* in_unit, engine::color in_color, const std::string& in_text);
  bool show_item(ns_unit::unit* in_unit, damage_type in_damage_type, const std::string& in_text);
  bool show_item_internal(engine::game_object* in_parent, engine::vec3 in_pos, engine::color in_color,
                          const std::string& in_text, float in_start_scale, float in_end_scale);

  damage_effect* make_item();
  damage_effect* pop_item() { return items_.pop(0); }
  bool push_item(damage_effect* in_item) { return items_.push(in_item); }
  bool add_item(damage_effect* in_item) { return items_.add(in_item); }
  bool remove_item(damage_effect* in_item) { return items_.remove(in_item); }
  // One depth step; true.
  bool refresh_pos_z();
  void onComplete(damage_effect* in_item);
  // Every showing number hidden and pooled; false when none shows.
  bool reset();

  float current_pos_z() const { return current_pos_z_; }
  const std::vector<engine::ref<damage_effect>>& items() const { return items_.items(); }
  ns_pool::pool_abstract* pool() const { return items_.pool(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override { add_event(); }

 private:
  // The unit's anchor point, jittered, at the next depth.
  bool place_on_unit(ns_unit::unit* in_unit, engine::vec3& out_pos);

  engine::ref<damage_effect> prefab_effect_;
  ns_pool::pool_list<damage_effect> items_;
  // The jitter's own random source: whether numbers show (sleep mode, the damage setting) must
  // not move the battle's seeded random stream.
  std::minstd_rand jitter_random_{20240229u};
  float current_pos_z_ = 0.0f;
};

}  // namespace ns_effect
