/*
 * Turns raw growth-pass records into typed steps and holds the one process-wide table of them.
 * make_data passes a null record through as null and builds a step from any other, whose fields
 * check_exception can then judge.
 */
#include "src/features/grow_pass/local_data.h"

#include "src/framework/core/local_data_load.h"

// The table's file reading, built here only.
template class local_json_data::local_data_abstract<ns_grow_pass::grow_pass_data, ns_grow_pass::json_data>;

namespace ns_grow_pass {

namespace {

ns_reward::reward_data reward_of(std::int32_t in_type, std::int32_t in_index, std::int32_t in_value) {
  return ns_reward::reward_data(static_cast<ns_reward::reward_enum::type>(in_type), in_index, in_value);
}

}  // namespace

grow_pass_data::grow_pass_data(const json_data& in_row)
    : index_(in_row.i),
      type_(static_cast<grow_pass_enum::type>(in_row.t)),
      target_lv_(in_row.t_l),
      reward_data_(reward_of(in_row.r_t, in_row.r_i, in_row.r_v)),
      reward_data_premium_(reward_of(in_row.p_r_t, in_row.p_r_i, in_row.p_r_v)) {}

// True means a bad row. A record lacking `i` or `t_l` is caught by the -1 default, and both
// rewards must be valid, so a step cannot offer a free reward alone.
bool grow_pass_data::check_exception() const {
  return index_ < 0 || type_ == grow_pass_enum::type::NONE || target_lv_ < 1 || !reward_data_.is_valid() ||
         !reward_data_premium_.is_valid();
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_data::data_ptr local_data::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  return std::make_shared<grow_pass_data>(*in_data);
}

}  // namespace ns_grow_pass
