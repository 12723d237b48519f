// ns_reward::reward_full_data: a granted reward: its record and an optional extra object.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "src/model/player/reward_data.h"

namespace ns_reward {

// Ties a reward_data record to an object of free type. The constructors make their own record, so
// later changes to the source do not reach it, while copies of this object share one record.
class reward_full_data {
 public:
  using number = lib_infinity_number::infinity_number;

  reward_full_data(reward_enum::type in_type, int in_index, std::int64_t in_value, std::any in_additional = {})
      : data_(std::make_shared<reward_data>(in_type, in_index, in_value)), additional_data_(std::move(in_additional)) {}
  // This overload gives the record the big form. A null in_value leaves it without an amount, and
  // is_valid() is then false.
  reward_full_data(reward_enum::type in_type, int in_index, const number* in_value, std::any in_additional = {})
      : data_(std::make_shared<reward_data>(in_type, in_index, in_value)), additional_data_(std::move(in_additional)) {}
  // A fresh record of the same type, index and amount form; no extra object.
  explicit reward_full_data(const reward_data* in_data)
      : data_(in_data ? std::make_shared<reward_data>(*in_data) : nullptr) {}

  // Hands out the shared record, not a copy: changes made through it show in the getters below.
  const std::shared_ptr<reward_data>& data() const { return data_; }
  // The getters also work without a record, answering NONE, -1, 0 and null.
  reward_enum::type type() const { return data_ ? data_->type() : reward_enum::type::NONE; }
  int index() const { return data_ ? data_->index() : -1; }
  std::int64_t value() const { return data_ ? data_->value() : 0; }
  number* value_infinity() const { return data_ ? data_->value_infinity() : nullptr; }
  const std::any& additional_data() const { return additional_data_; }
  bool is_valid() const { return data_ && data_->is_valid(); }

 private:
  // Null when built from a null reward_data.
  std::shared_ptr<reward_data> data_;
  std::any additional_data_;
};

}  // namespace ns_reward
