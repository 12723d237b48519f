/*
 * Turns a campaign position into one difficulty number and that number into abilities.
 * get_difficulty_lv() gives the number, the get_ratio functions scale it, mostly through
 * step_ratio(), and make_ability() hands the results to the monster's container by way of
 * make_ability_internal(). A position without a difficulty number yields ratios of 0, which the
 * thresholds on the way turn into no ability. Nothing is kept between calls, so their order does
 * not matter.
 */
#include "src/model/battle/stage/util_monster_buff.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"

namespace ns_stage {

namespace {

using property = ns_property::property_enum::index;

// a when x < a, else the smaller of x and b.
float clamp_ratio(float in_value, float in_min, float in_max) {
  return in_value < in_min ? in_min : std::min(in_value, in_max);
}

// The ratio of a step that begins above in_start.
float step_ratio(int in_lv, int in_chapter, int in_start, float in_step, float in_max) {
  const int d = util_monster_buff::get_difficulty_lv(in_lv, in_chapter);
  // A missing difficulty number is -1 and ends here as well, giving 0, which lies below
  // PROPERTY_BUFF_RATIO_MIN and so adds no ability.
  if (d <= in_start) return 0.0f;
  return clamp_ratio(static_cast<float>(d - in_start) * in_step, util_monster_buff::PROPERTY_BUFF_RATIO_MIN, in_max);
}

}  // namespace

int util_monster_buff::get_difficulty_lv(int in_lv, int in_chapter) {
  if (in_lv < 1 || in_chapter < 1) return -1;
  // The 12LL makes the sum 64-bit, so a huge level cannot overflow before the range check. Level 1
  // chapter 13 and level 2 chapter 1 both give 1; level 3 chapter 1 gives 13.
  const long long d = in_lv == 1 ? in_chapter - 12LL : in_chapter + 12LL * (in_lv - 2);
  if (d <= 0 || d > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(d);
}

property util_monster_buff::get_property(int in_lv, int in_chapter) {
  const int d = get_difficulty_lv(in_lv, in_chapter);
  // Subtracting 1 first makes d 1 the enum value 0; d 6 gives 5 and d 7 is back at 0.
  return d < 1 ? property::NONE : static_cast<property>((d - 1) % 6);
}

float util_monster_buff::get_ratio_dodge(int in_lv, int in_chapter) {
  const int d = get_difficulty_lv(in_lv, in_chapter);
  // Unlike the element ratios this has no cap: d 1 gives 10, d 50 gives 500.
  return d < 1 ? 0.0f : static_cast<float>(d) * 10.0f;
}

float util_monster_buff::get_ratio_property_none(int in_lv, int in_chapter) {
  // d 13 gives 0.005; the cap of 0.99 is reached around d 210, 198 steps above 12.
  return step_ratio(in_lv, in_chapter, 12, 0.005f, 0.99f);
}
float util_monster_buff::get_ratio_property_strong(int in_lv, int in_chapter) {
  return step_ratio(in_lv, in_chapter, 24, 0.004f, 0.99f);
}
float util_monster_buff::get_ratio_property_draw(int in_lv, int in_chapter) {
  return step_ratio(in_lv, in_chapter, 36, 0.003f, 0.99f);
}
float util_monster_buff::get_ratio_property_weak(int in_lv, int in_chapter) {
  // d 49 gives 0.001, exactly the minimum, which still counts because the check in
  // make_ability_property() rejects only smaller ratios. The cap of 0.7 is reached around d 748.
  return step_ratio(in_lv, in_chapter, 48, 0.001f, 0.7f);
}

bool util_monster_buff::make_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                                     property in_property_defense) {
  // From level 2 on, a chapter below 1 passes this check; d is then -1, the ratios are 0, and the
  // steps below add nothing.
  if (!io_ability_data || in_lv < 1 || (in_lv == 1 && in_chapter < 13)) return false;
  const int d = get_difficulty_lv(in_lv, in_chapter);
  const float dodge = get_ratio_dodge(in_lv, in_chapter);
  if (d >= 1 && dodge >= 0.01f) {
    make_ability_internal(io_ability_data, ns_ability::ability_enum::index::DODGE_VALUE_ADD, dodge);
  }
  const float none = get_ratio_property_none(in_lv, in_chapter);
  if (none >= PROPERTY_BUFF_RATIO_MIN) {
    make_ability_internal(io_ability_data, ns_ability::ability_enum::index::HURT_DAMAGE_SUB_PROPERTY_NONE, none);
  }
  using result = ns_property::property_enum::result;
  // The attacks the monster resists, the neutral ones, then those it fears.
  make_ability_property(io_ability_data, in_property_defense, result::WEAK,
                        get_ratio_property_strong(in_lv, in_chapter));
  make_ability_property(io_ability_data, in_property_defense, result::DRAW, get_ratio_property_draw(in_lv, in_chapter));
  make_ability_property(io_ability_data, in_property_defense, result::STRONG,
                        get_ratio_property_weak(in_lv, in_chapter));
  return true;
}

// in_result is seen from the attacker's side: WEAK picks the attacks that do badly against this
// defence, which is why make_ability() pairs it with the strong ratio.
bool util_monster_buff::make_ability_property(ns_ability::ability_container* io_ability_data,
                                              property in_property_defense, ns_property::property_enum::result in_result,
                                              float in_ratio) {
  const ns_property::property_mgr& properties = ns_property::property_mgr::instance();
  if (!properties.get_data(in_property_defense)) return false;
  bool added = false;
  for (int a = static_cast<int>(property::WATER); a <= static_cast<int>(property::DARKNESS); ++a) {
    const auto attack = static_cast<property>(a);
    if (properties.get_result(attack, in_property_defense) != in_result) continue;
    const auto ability = converter_property_damage_sub_ability_mgr::instance().get_ability_index(attack);
    if (ability == ns_ability::ability_enum::index::NONE || in_ratio < PROPERTY_BUFF_RATIO_MIN) break;
    // The call stands before the "|| added"; the other way round, one success would short-circuit
    // the remaining elements away.
    added = make_ability_internal(io_ability_data, ability, in_ratio) || added;
  }
  return added;
}

bool util_monster_buff::make_ability_internal(ns_ability::ability_container* io_ability_data,
                                              ns_ability::ability_enum::index in_ability_index, float in_value) {
  if (!io_ability_data || in_ability_index == ns_ability::ability_enum::index::NONE) return false;
  // The relative term is a millionth of the value and can never reject it alone; the constant term
  // turns away 0 and values close to it.
  if (std::fabs(in_value) < std::max(std::fabs(in_value) * 1e-6f, std::numeric_limits<float>::min() * 8.0f)) {
    return false;
  }
  const ns_ability::ability_stat_data data(in_ability_index, in_value, 1.0f, -1.0f, -1.0f,
                                           ns_skill::skill_enum::target_type::MYSELF, ns_unit::stat_enum::index::NONE);
  return io_ability_data->refresh_ability(&data, false, ns_unit::stat_enum::buff_type::DEFAULT,
                                          ns_team::team_enum::team_type::ENEMY_TEAM, -1);
}

}  // namespace ns_stage
