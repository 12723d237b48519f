/*
 * Computes an ability's values at a level by copying its default record and growing one value,
 * chosen by the level-up type. The overloads narrow from a list to one entry to plain values,
 * where the work is done. Ratio growth can instead go into a separate big number, which avoids the
 * float step arithmetic.
 */
#include "src/model/battle/rules/ability/util_levelup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/framework/core/decimal.h"

namespace ns_ability {

std::shared_ptr<util_levelup::stat_list> util_levelup::calc_stat(const default_list* in_ability_default_list,
                                                                 int in_lv, bool in_is_start_from_lv1,
                                                                 bool in_is_infinity_value) const {
  // Level 0 passes here, but with in_is_start_from_lv1 it is one step below the start, so every
  // entry is dropped and the result is null.
  if (!in_ability_default_list || in_lv < 0) return nullptr;
  auto out = std::make_shared<stat_list>();
  for (const auto& entry : *in_ability_default_list) {
    // Entries that give no record are left out, so positions in the result need not match those in
    // the default list.
    if (auto made = calc_stat(entry.get(), in_lv, in_is_start_from_lv1, in_is_infinity_value)) {
      out->push_back(std::move(made));
    }
  }
  return out->empty() ? nullptr : out;
}

std::shared_ptr<ability_stat_data> util_levelup::calc_stat(const ability_stat_default_data* in_default_data,
                                                           std::int64_t in_lv, bool in_is_start_from_lv1,
                                                           bool in_is_infinity_value) const {
  if (!in_default_data) return nullptr;
  return calc_stat(in_default_data->ability_stat_data().get(), in_lv, in_default_data->level_up_type(),
                   in_default_data->level_up_value(), in_is_start_from_lv1, in_is_infinity_value);
}

std::shared_ptr<ability_stat_data> util_levelup::calc_stat(const ability_stat_data* in_default_data,
                                                           std::int64_t in_lv,
                                                           ability_enum::levelup_type in_level_up_type,
                                                           float in_level_up_value, bool in_is_start_from_lv1,
                                                           bool in_is_infinity_value) const {
  if (!in_default_data) return nullptr;
  // The number of growth steps: level 5 gives 4 when counting from level 1, otherwise 5.
  const std::int64_t n = in_is_start_from_lv1 ? in_lv - 1 : in_lv;
  if (n < 0) return nullptr;
  // All growth goes into this copy; the default record stays unchanged for later levels.
  auto out = std::make_shared<ability_stat_data>(in_default_data);
  if (in_level_up_type == ability_enum::levelup_type::NONE) return out;
  if (n == 0 || is_zero_value(in_level_up_value)) {
    // With no growth the big number is still filled from the plain ratio, so a caller who asked
    // for it finds one.
    if (in_is_infinity_value) out->set_ratio_infinity(std::make_shared<ability_stat_data::number>(out->ratio()));
    return out;
  }
  // Value times steps plus the default ratio: 0.5 over 4 steps on a ratio of 2 gives 4. set_ratio
  // is not called on this path.
  if (in_level_up_type == ability_enum::levelup_type::RATIO && in_is_infinity_value) {
    auto big = std::make_shared<ability_stat_data::number>(in_level_up_value);
    big->multiply(decimal(n), true);
    big->add(in_default_data->ratio(), true);
    out->set_ratio_infinity(std::move(big));
    return out;
  }
  float ratio = out->ratio();
  float duration = out->duration();
  float cooltime = out->cooltime();
  float probability = out->probability();
  // The step count becomes a float, which is exact only up to 16,777,216 steps.
  grow(in_level_up_type, static_cast<float>(n), in_level_up_value, ratio, duration, cooltime, probability);
  out->set_ratio(ratio);
  out->set_duration(duration);
  out->set_cooltime(cooltime);
  out->set_probability(probability);
  return out;
}

void util_levelup::grow(ability_enum::levelup_type in_type, float in_steps, float in_value, float& io_ratio,
                        float& io_duration, float& io_cooltime, float& io_probability) {
  const float step = in_steps * in_value;
  switch (in_type) {
    case ability_enum::levelup_type::RATIO: io_ratio = io_ratio + step; break;
    case ability_enum::levelup_type::DURATION:
      // A duration of 0 or less does not grow. The floor matters for negative steps: 0.3 with a
      // step of -0.5 becomes 0.1.
      if (io_duration > 0.0f) io_duration = std::max(io_duration + step, 0.1f);
      break;
    case ability_enum::levelup_type::COOLTIME:
      // The step is subtracted, so a positive value shortens the cooldown: 5 with a step of 2
      // gives 3, and with a step of 6 stops at 1.
      if (io_cooltime > 0.0f) io_cooltime = std::max(io_cooltime - step, 1.0f);
      break;
    case ability_enum::levelup_type::PROB:
      // 0.9 with a step of 0.2 ends at 1.0. The lower bound keeps a probability that started above
      // 0 from reaching it.
      if (io_probability > 0.0f) io_probability = std::clamp(io_probability + step, 0.01f, 1.0f);
      break;
    default: break;
  }
}

bool util_levelup::is_zero_value(float in_value) {
  // denorm_min is the smallest positive float, so only zero and the few tiniest subnormal values
  // count as zero; any normal float, however small, is growth.
  return std::fabs(in_value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

}  // namespace ns_ability
