/*
 * Works on a new record, so the table's own numbers stay as they are while the ability rules'
 * shared formula does the growing.
 */
#include "src/model/battle/objects/skill/util_levelup.h"

#include "src/model/battle/rules/ability/util_levelup.h"

namespace ns_skill {

std::shared_ptr<skill_stat_data> util_levelup::calc_stat(const skill_stat_data* in_default_data, std::int64_t in_lv,
                                                         ns_ability::ability_enum::levelup_type in_levelup_type,
                                                         float in_levelup_value, bool in_is_start_from_lv1) const {
  if (!in_default_data) return nullptr;
  // Level 5 is 4 steps when counting from the first level and 5 steps otherwise; level 0 counted
  // from the first level is -1 and gives no record.
  const std::int64_t n = in_is_start_from_lv1 ? in_lv - 1 : in_lv;
  if (n < 0) return nullptr;
  auto out = std::make_shared<skill_stat_data>(in_default_data);
  if (n == 0 || ns_ability::util_levelup::is_zero_value(in_levelup_value)) return out;
  float ratio = out->ratio();
  float duration = out->duration();
  float cooltime = out->cooltime();
  float probability = out->probability();
  // grow changes these four locals in place, so they must be written back below.
  ns_ability::util_levelup::grow(in_levelup_type, static_cast<float>(n), in_levelup_value, ratio, duration, cooltime,
                                 probability);
  out->set_ratio(ratio);
  out->set_duration(duration);
  out->set_cooltime(cooltime);
  out->set_probability(probability);
  return out;
}

}  // namespace ns_skill
