// ns_ability::util_levelup: the level formula of abilities: an ability's first-level numbers and
// growth turned into its numbers at a level. Every progression system calls it through
// ability_mgr.calc_stat; the skill rules share its growth step. Stateless, owned by ability_mgr.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/ability_stat_default_data.h"

namespace ns_ability {

class util_levelup {
 public:
  static constexpr const char* TAG = "ns_ability.util_levelup";
  using default_list = std::vector<std::shared_ptr<ability_stat_default_data>>;
  using stat_list = std::vector<std::shared_ptr<ability_stat_data>>;

  // Each entry's numbers at the level, in list order, leaving out entries that give none; null
  // for no list, a negative level or when no entry gave a result.
  std::shared_ptr<stat_list> calc_stat(const default_list* in_ability_default_list, int in_lv,
                                       bool in_is_start_from_lv1, bool in_is_infinity_value) const;
  // One entry grown by its own growth; null for none.
  std::shared_ptr<ability_stat_data> calc_stat(const ability_stat_default_data* in_default_data, std::int64_t in_lv,
                                               bool in_is_start_from_lv1, bool in_is_infinity_value) const;
  // The formula: a new record of the default's numbers after lv steps (lv - 1 counting from the
  // first level) of the growth; null for no record or a negative step count. In big-number mode
  // a ratio growth lands in ratio_infinity, computed exactly, and the float ratio keeps the
  // default.
  std::shared_ptr<ability_stat_data> calc_stat(const ability_stat_data* in_default_data, std::int64_t in_lv,
                                               ability_enum::levelup_type in_level_up_type, float in_level_up_value,
                                               bool in_is_start_from_lv1, bool in_is_infinity_value) const;

  // The growth step shared by abilities and skills: in_steps steps of in_value added to the
  // number the type names (the ratio freely; a positive duration, at least 0.1; a positive
  // cooldown shrinks, at least 1; a positive probability, within 0.01..1). Any other type, or a
  // number that does not apply, changes nothing.
  static void grow(ability_enum::levelup_type in_type, float in_steps, float in_value, float& io_ratio,
                   float& io_duration, float& io_cooltime, float& io_probability);
  // A growth value that counts as none: 0 and the tiniest subnormals.
  static bool is_zero_value(float in_value);
};

}  // namespace ns_ability
