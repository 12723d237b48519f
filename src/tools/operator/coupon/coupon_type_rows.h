// The coupon types of a "coupon_type_get_req" answer: rows of no, name, use type and expiration
// date, in answer order (a number that is not one reads as -1).
#pragma once

#include <string>
#include <vector>

#include "src/tools/operator/op_page.h"
#include "src/tools/operator/op_records.h"

namespace ns_op_tool::coupon {

inline std::vector<coupon_type_info> coupon_types_of(const std::vector<std::string>* in_items) {
  std::vector<coupon_type_info> out;
  for (const util_network::row& r : answer_rows(in_items, 4)) {
    coupon_type_info info;
    info.no = parse_int(r[0]);
    info.name = r[1];
    info.use = static_cast<use_type>(parse_int(r[2]));
    info.expiration_date = r[3];
    out.push_back(info);
  }
  return out;
}

}  // namespace ns_op_tool::coupon
