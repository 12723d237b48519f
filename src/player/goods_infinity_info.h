// ns_goods::goods_infinity_info: one big-number item of a big-number goods store. The number is
// never replaced while the item lives: changes copy into it, so holders of it see them.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/core/infinity_number.h"
#include "src/player/infinity_number_codec.h"

namespace ns_goods {

class goods_infinity_info {
 public:
  goods_infinity_info() = default;
  explicit goods_infinity_info(std::int32_t in_index) : index_(in_index) {}

  std::int32_t index() const { return index_; }
  lib_infinity_number::infinity_number* value() { return &value_; }

  std::int32_t index_ = -1;
  lib_infinity_number::infinity_number value_;

  static constexpr const char* nrbf_name = "ns_goods.goods_infinity_info`1";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &goods_infinity_info::index_),
                           engine::nrbf::field("value", &goods_infinity_info::value_));
  }
};

}  // namespace ns_goods
