/*
 * Turns the levels of a side's skills into points, the points into a proficiency level, and the
 * level into progress data or an attack ability. Nothing is stored: each call counts the points
 * again from the side's skill store, so results follow level-ups and resets by themselves.
 */
#include "src/features/skill_hero/util_proficiency.h"

#include <algorithm>

#include "src/features/skill_hero/skill_hero_info_mgr.h"

namespace ns_skill_hero {

std::int64_t util_proficiency::get_levelup_value(team_type in_team) const {
  const skill_hero_info_mgr* store = skill_hero_info_mgr::get_info_mgr(in_team);
  if (!store) return 0;
  std::int64_t points = 0;
  for (skill_hero_enum::index key : store->index_list()) {
    const auto info = store->get_item(key);
    // Skills at levels 1, 4 and 6 give 0 + 3 + 5 = 8 points.
    if (info && info->lv() >= 2) points += info->lv() - 1;
  }
  return points;
}

int util_proficiency::get_need_value(int in_lv) const {
  return in_lv >= 1 && in_lv < skill_hero_enum::PROFICIENCY_LV_MAX ? NEED_VALUE : -1;
}

int util_proficiency::get_lv(std::int64_t in_value) const {
  // Whole division drops the remainder: 37 points are level 3. The cap is applied before the
  // narrowing to int, so a huge total cannot wrap.
  return static_cast<int>(std::min<std::int64_t>(skill_hero_enum::PROFICIENCY_LV_MAX, in_value / NEED_VALUE));
}

std::shared_ptr<ns_unit::unit_level_data> util_proficiency::make_proficiency_lv_data(team_type in_team) const {
  if (in_team == team_type::NONE) return nullptr;
  const std::int64_t points = get_levelup_value(in_team);
  const int lv = get_lv(points);
  // 37 points give level 3 with next 40 and start 30. At the cap the range stays at the last step:
  // 250 points give level 20 with 190 to 200, while the points are passed on uncut.
  const std::int64_t next = std::min<std::int64_t>(NEED_VALUE * (lv + 1),
                                                   NEED_VALUE * skill_hero_enum::PROFICIENCY_LV_MAX);
  return std::make_shared<ns_unit::unit_level_data>(lv, next, next - NEED_VALUE, points);
}

std::shared_ptr<ns_ability::ability_stat_data> util_proficiency::make_proficiency_ability(
    team_type in_team, bool in_is_lv0_enable) const {
  const int lv = get_lv(get_levelup_value(in_team));
  if (lv < 1 && !in_is_lv0_enable) return nullptr;
  // Level 3 gives 0.02 + 2 x 0.02 = 0.06.
  const float ratio = lv < 1 ? 0.0f
                             : skill_hero_enum::PROFICIENCY_RATIO_BASE +
                                   static_cast<float>(lv - 1) * skill_hero_enum::PROFICIENCY_RATIO_ADD;
  return std::make_shared<ns_ability::ability_stat_data>(
      ns_ability::ability_enum::index::ATK_PERCENT_ADD_GLOBAL, ratio, 1.0f, -1.0f, -1.0f,
      ns_skill::skill_enum::target_type::HERO_UNIQUE_DEVO, ns_unit::stat_enum::index::NONE);
}

}  // namespace ns_skill_hero
