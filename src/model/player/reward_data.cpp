/*
 * Judges and changes a record's amount by the form it holds: a big amount, when present, decides
 * alone, and the big-number operations refuse a record without one.
 */
#include "src/model/player/reward_data.h"

#include <cmath>

namespace ns_reward {

bool reward_data::is_valid() const {
  if (type_ == reward_enum::type::NONE) return false;
  if (value_infinity_) return !value_infinity_->is_empty();
  return value_ > 0;
}

bool reward_data::add_value_infinity(const number* in_value) {
  if (!value_infinity_ || !in_value) return false;
  return value_infinity_->add(in_value, true);
}

bool reward_data::multiply_value_infinity(float in_factor) {
  if (!value_infinity_) return false;
  // A factor within 0.000001 of 1 answers false with the amount unchanged, so false does not have
  // to mean an error.
  if (std::fabs(in_factor - 1.0f) <= 0.000001f) return false;
  return value_infinity_->multiply(in_factor, true);
}

}  // namespace ns_reward
