// ns_unit::stat_mgr: the shared entry to the stat rules that are no single unit's: which stats are
// big numbers, resistances or shown as percentages, a unit's hit points by level, laying a unit's
// abilities onto its stats, damage per second, and every stat text the screens show (names,
// values with units, ranges, differences, colours, buff-source names). It owns the two stateless
// helpers util_str (texts) and util_stat (level hit points); a text asked for while util_str is
// missing is "". Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/model/battle/rules/stat/util_stat.h"
#include "src/model/battle/rules/stat/util_str.h"
#include "src/model/battle/unit/unit_enum.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/stat_enum.h"
#include "src/services/game/team_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_ability {
class ability_container;
}

namespace ns_unit {

class unit_base_stat;
class unit_stat;

class stat_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.stat_mgr";
  using index = stat_enum::index;
  using number = lib_infinity_number::infinity_number;

  static stat_mgr& instance();

  // Makes both helpers; true.
  bool init();

  // ATTACK, HP and DPS: the stats held as big numbers.
  static bool is_infinity(index in_index) {
    return in_index == index::ATTACK || in_index == index::HP || in_index == index::DPS;
  }
  // RESISTANCE_POISON is the only resistance.
  static bool is_resistance(index in_index) { return in_index == index::RESISTANCE_POISON; }
  // Every stat but ATTACK, HP, MOVE_SPEED, DODGE, HIT, MP and DPS (NONE and unknown values
  // included) is shown as a percentage.
  static bool is_percent_unit(index in_index);

  // The unit's hit points for its level (util_stat::refresh_stat_hp); false, nothing changed,
  // without util_stat, a stat set or base stats, below level 1, or for a HERO, whose hit points
  // are never set here.
  bool refresh_stat(unit_enum::unit_type in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                    std::int64_t in_level) const;
  // Lays the container's stat abilities onto the stat set as permanent buffs (id 9992): the ratio
  // bonuses first, then the absolute ones. False without a stat set or container.
  bool buff_using_ability(unit_stat* in_stat, const ns_ability::ability_container* in_ability_data,
                          ns_scene::scene_enum::index in_scene_index, ns_team::team_enum::team_type in_team,
                          unit_enum::unit_type in_unit_type, int in_unit_index) const;

  // Damage per second: a new number, the attack divided by the attack interval; null for no
  // attack or an interval of 0 or below.
  std::shared_ptr<number> calc_dps(const number* in_atk, float in_atk_speed) const;
  // Percent stats as percent numbers with 2 decimals; the others rounded to whole numbers (halves
  // to even).
  float convert_value_for_viewing(index in_index, float in_value) const;

  // No stat has a limit popup or an icon.
  bool show_max_stat_popup() const { return false; }
  engine::sprites::sprite_ptr get_stat_icon(index) const { return nullptr; }

  // --- Texts (util_str; "" without it) ---
  std::string str_attack(float in_value) const;
  std::string str_defense(float in_value) const;
  std::string str_hp(float in_value) const;
  std::string str_attack_speed(float in_value) const;
  std::string str_critical(float in_value) const;
  std::string str_range(unit_enum::range_type in_range_type) const;
  // The display name of a stat (the text of its language key); "" for NONE, MULTI and any value
  // without a name.
  std::string str_name(index in_stat_type) const;
  std::string str_unit(index in_index) const;
  std::string str_stat(index in_index, float in_value, bool in_need_add_title) const;
  std::string str_stat(index in_index, float in_value_min, float in_value_max, bool in_need_add_title) const;
  std::string str_diff_stat_using_value(index in_index, float in_diff) const;
  std::string str_sec(float in_value) const;
  std::string str_diff_color(index in_index, float in_value, bool in_is_atk_speed_sec) const;
  std::string str_buff_name(stat_enum::buff_type in_buff_type) const;

  const ns_unit::util_str* util_str() const { return util_str_.get(); }
  const ns_unit::util_stat* util_stat() const { return util_stat_.get(); }

 private:
  stat_mgr() { init(); }

  std::unique_ptr<ns_unit::util_str> util_str_;
  std::unique_ptr<ns_unit::util_stat> util_stat_;
};

}  // namespace ns_unit
