// ns_reward::reward_data: one reward or cost: a type, an index and an amount that is either
// 64-bit or a big number (never both; the form decides which side of the wallet is touched).
#pragma once

#include <cstdint>
#include <memory>

#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_enum.h"

namespace ns_reward {

class reward_data {
 public:
  using number = lib_infinity_number::infinity_number;

  reward_data() = default;
  reward_data(reward_enum::type in_type, int in_index, std::int64_t in_value)
      : type_(in_type), index_(in_index), value_(in_value) {}
  // Holds a copy of the big value; a null value leaves a record without an amount.
  reward_data(reward_enum::type in_type, int in_index, const number* in_value)
      : type_(in_type),
        index_(in_index),
        value_(0),
        value_infinity_(in_value ? std::make_shared<number>(in_value) : nullptr) {}
  // A deep copy: the source's 64-bit amount (0 when it has a big one) and a copy of its big one.
  reward_data(const reward_data& in_src)
      : type_(in_src.type_),
        index_(in_src.index_),
        value_(in_src.value_infinity_ ? 0 : in_src.value_),
        value_infinity_(in_src.value_infinity_ ? std::make_shared<number>(in_src.value_infinity_.get()) : nullptr) {}
  reward_data& operator=(const reward_data& in_src) {
    if (this != &in_src) {
      reward_data copy(in_src);
      type_ = copy.type_;
      index_ = copy.index_;
      value_ = copy.value_;
      value_infinity_ = std::move(copy.value_infinity_);
    }
    return *this;
  }

  reward_enum::type type() const { return type_; }
  void set_type(reward_enum::type in_type) { type_ = in_type; }
  int index() const { return index_; }
  void set_index(int in_index) { index_ = in_index; }
  // 0 for a record holding a big amount.
  std::int64_t value() const { return value_infinity_ ? 0 : value_; }
  // Ignored for a record holding a big amount.
  void set_value(std::int64_t in_value) {
    if (!value_infinity_) value_ = in_value;
  }
  std::int32_t value_int() const { return static_cast<std::int32_t>(value()); }
  // The held big amount itself, or null.
  number* value_infinity() const { return value_infinity_.get(); }
  // Copies into the held big amount; nothing without one.
  void set_value_infinity(const number* in_value) {
    if (value_infinity_ && in_value) *value_infinity_ = number(in_value);
  }
  bool has_value_infinity() const { return value_infinity_ != nullptr; }

  // Type set and a positive amount in the form held.
  bool is_valid() const;
  bool add_value_infinity(const number* in_value);
  bool multiply_value_infinity(float in_factor);

 private:
  reward_enum::type type_ = reward_enum::type::NONE;
  int index_ = -1;
  std::int64_t value_ = -1;
  std::shared_ptr<number> value_infinity_;
};

}  // namespace ns_reward
