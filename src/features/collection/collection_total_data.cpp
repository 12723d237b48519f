#include "src/features/collection/collection_total_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ns_collection {

namespace {

// The global buffs' test: 0 and ratios within a few of the float type's smallest steps of it.
bool is_about_zero(float in_ratio) {
  const float size = std::fabs(in_ratio);
  return size < std::max(1e-6f * size, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

bool collection_total_data::add_item(const ns_ability::ability_stat_data* in_ability) {
  return in_ability && add_item(in_ability->index(), in_ability->ratio());
}

bool collection_total_data::add_item(ability_index in_index, float in_ratio) {
  if (in_index == ability_index::NONE || is_about_zero(in_ratio)) return false;
  if (float* sum = items_.find(in_index)) {
    *sum += in_ratio;
    return true;
  }
  return items_.add(in_index, in_ratio);
}

float collection_total_data::get_ratio(ability_index in_index) const {
  const float* sum = items_.find(in_index);
  return sum ? *sum : 0.0f;
}

}  // namespace ns_collection
