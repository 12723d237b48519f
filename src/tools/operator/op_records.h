// The records the console's coupon pages show and edit: a coupon type and a coupon reward, as the
// operator endpoint lists them, and the use types with their drop-down labels.
#pragma once

#include <string>

namespace ns_op_tool::coupon {

// How often a player may use codes of one type.
// INFINITY is a macro of <cmath>: the member carries a suffix, its name in the table does not.
enum class use_type : int { NONE = 0, SAME_TYPE_ONCE = 1, INFINITY_USE = 2, SAME_TYPE_ENABLE = 3 };
struct use_type_row {
  use_type value;
  const char* name;
  const char* label;
};
inline constexpr use_type_row USE_TYPES[] = {{use_type::NONE, "NONE", "없음"},
                                             {use_type::SAME_TYPE_ONCE, "SAME_TYPE_ONCE", "같은 타입 한 번만"},
                                             {use_type::INFINITY_USE, "INFINITY", "무제한"},
                                             {use_type::SAME_TYPE_ENABLE, "SAME_TYPE_ENABLE", "같은 타입 가능"}};

// The drop-down position of a use type; -1 for one outside the list.
inline int use_type_position(int in_value) {
  for (int i = 0; i < static_cast<int>(std::size(USE_TYPES)); ++i) {
    if (static_cast<int>(USE_TYPES[i].value) == in_value) return i;
  }
  return -1;
}

struct coupon_type_info {
  int no = -1;  // the server's number; -1 for a type not stored yet
  std::string name;
  use_type use = use_type::SAME_TYPE_ONCE;
  std::string expiration_date;  // as typed: the server reads it
};

struct coupon_reward_info {
  int no = -1;           // the server's number; -1 for a reward not stored yet
  int coupon_type = -1;  // the no of the type it belongs to
  int reward_type = -1;
  int reward_index = -1;
  int reward_value = -1;
};

}  // namespace ns_op_tool::coupon
