// lib_network::answer_fields: a server answer's fields read by position (field 0 names the
// request, field 1 is usually its result), with a missing field read as -1 or "".
#pragma once

#include <string>
#include <vector>

#include "src/framework/core/util_mgr.h"

namespace lib_network::answer_fields {

// The field as a number; -1 when it is missing or not a number.
inline int int_at(const std::vector<std::string>& in_items, int in_index) {
  return util_mgr::instance().convert_to_int(in_items, in_index, -1);
}
// The field's text; empty when it is missing.
inline std::string text_at(const std::vector<std::string>& in_items, int in_index) {
  return in_index >= 0 && in_index < static_cast<int>(in_items.size()) ? in_items[static_cast<std::size_t>(in_index)]
                                                                       : std::string();
}

}  // namespace lib_network::answer_fields
