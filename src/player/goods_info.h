// ns_goods::goods_info: one counted item of a goods store: its index with a 64-bit value in
// `data` (a new item holds 0) and a cap in `max_value` (0 or below: none; items made without a
// cap hold -1). Saved as these two members; the index travels as its integer value.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/binding.h"

namespace ns_goods {

class goods_info {
 public:
  // The (index, count) pair as the store saves it.
  struct count_data {
    std::int32_t type_ = -1;
    std::int64_t count_ = 0;
    static constexpr const char* nrbf_name = "type_count_data`1";
    static constexpr auto nrbf_members() {
      return std::make_tuple(engine::nrbf::field("type_", &count_data::type_),
                             engine::nrbf::field("count_", &count_data::count_));
    }
  };

  goods_info() = default;
  goods_info(std::int32_t in_index, std::int64_t in_max_value) : max_value_(in_max_value) { data_.type_ = in_index; }

  std::int32_t index() const { return data_.type_; }
  std::int64_t value() const { return data_.count_; }
  void set_value(std::int64_t in_value) { data_.count_ = in_value; }
  std::int64_t max_value() const { return max_value_; }
  void set_max_value(std::int64_t in_value) { max_value_ = in_value; }
  bool is_full() const { return max_value_ > 0 && data_.count_ >= max_value_; }

  count_data data_;
  std::int64_t max_value_ = -1;

  static constexpr const char* nrbf_name = "ns_goods.goods_info`1";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("data", &goods_info::data_),
                           engine::nrbf::field("max_value", &goods_info::max_value_));
  }
};

}  // namespace ns_goods
