// ns_goods::goods_info<Index>: one counted item of a goods store over an index enum: its index
// with a 64-bit value in `data` (a new item holds 0) and a cap in `max_value` (0 or below:
// none; items made without a cap hold -1). Saved as these two members, by the closed generic
// name ns_goods.goods_info`1[[Index]].
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/type_count_data.h"

namespace ns_goods {

template <class Index>
class goods_info {
 public:
  goods_info() : data_(static_cast<Index>(-1), 0) {}
  goods_info(Index in_index, std::int64_t in_max_value) : data_(in_index, 0), max_value_(in_max_value) {}

  Index index() const { return data_.type(); }
  std::int64_t value() const { return data_.count(); }
  void set_value(std::int64_t in_value) { data_.set_count(in_value); }
  std::int64_t max_value() const { return max_value_; }
  void set_max_value(std::int64_t in_value) { max_value_ = in_value; }
  bool is_full() const { return max_value_ > 0 && data_.count() >= max_value_; }

  type_count_data<Index> data_;
  std::int64_t max_value_ = -1;

  static constexpr const char* nrbf_name = "ns_goods.goods_info`1";
  using nrbf_generic = std::tuple<Index>;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("data", &goods_info::data_),
                           engine::nrbf::field("max_value", &goods_info::max_value_));
  }
};

}  // namespace ns_goods
