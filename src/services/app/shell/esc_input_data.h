// ns_input_checker::esc_input_data: one entry of the back-key stack (what to close and, for a
// popup, which one). Equal when type and sub index are.
#pragma once

#include "src/services/app/shell/esc_input_enum.h"

namespace ns_input_checker {

class esc_input_data {
 public:
  esc_input_data(esc_input_enum::type in_type, int in_sub_index) : type_(in_type), sub_index_(in_sub_index) {}

  esc_input_enum::type type() const { return type_; }
  int sub_index() const { return sub_index_; }

  friend bool operator==(const esc_input_data& a, const esc_input_data& b) {
    return a.type_ == b.type_ && a.sub_index_ == b.sub_index_;
  }

 private:
  esc_input_enum::type type_;
  int sub_index_ = -1;
};

}  // namespace ns_input_checker
