// ns_goods::goods_info: one counted item of a goods store: its index, a 64-bit value (a new item
// holds 0) and a cap (0 or below: none; items made without a cap hold -1).
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/binding.h"

namespace ns_goods {

class goods_info {
 public:
  goods_info() = default;
  goods_info(std::int32_t in_index, std::int64_t in_max_value) : index_(in_index), max_value_(in_max_value) {}

  std::int32_t index() const { return index_; }
  std::int64_t value() const { return value_; }
  void set_value(std::int64_t in_value) { value_ = in_value; }
  std::int64_t max_value() const { return max_value_; }
  void set_max_value(std::int64_t in_value) { max_value_ = in_value; }
  bool is_full() const { return max_value_ > 0 && value_ >= max_value_; }

  std::int32_t index_ = -1;
  std::int64_t value_ = 0;
  std::int64_t max_value_ = -1;

  static constexpr const char* nrbf_name = "ns_goods.goods_info";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &goods_info::index_),
                           engine::nrbf::field("value", &goods_info::value_),
                           engine::nrbf::field("max_value", &goods_info::max_value_));
  }
};

}  // namespace ns_goods
