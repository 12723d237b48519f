// ns_goods::goods_infinity_info<Index>: one big-number item of a big-number goods store over an
// index enum. The number is never replaced while the item lives: changes copy into it, so
// holders of it see them. Saved by the closed generic name ns_goods.goods_infinity_info`1[[Index]].
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/infinity_number.h"

namespace ns_goods {

template <class Index>
class goods_infinity_info {
 public:
  goods_infinity_info() = default;
  explicit goods_infinity_info(Index in_index) : index_(in_index) {}

  Index index() const { return index_; }
  lib_infinity_number::infinity_number* value() { return &value_; }

  Index index_ = static_cast<Index>(-1);
  lib_infinity_number::infinity_number value_;

  static constexpr const char* nrbf_name = "ns_goods.goods_infinity_info`1";
  using nrbf_generic = std::tuple<Index>;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &goods_infinity_info::index_),
                           engine::nrbf::field("value", &goods_infinity_info::value_));
  }
};

}  // namespace ns_goods
