// ns_user::goods_item: one 64-bit goods counter of the wallet; never negative.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/player/goods_enum.h"

namespace ns_user {

// Pairs a goods type with its 64-bit count and names both fields for the saved record. A negative
// count is handled in two ways: the constructor turns -3 into 0, while set_value(-3) on a count of
// 5 leaves 5. Code that writes the public value_ directly has to keep that floor itself.
class goods_item {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;

  goods_item() = default;
  explicit goods_item(goods_type in_type, std::int64_t in_value = 0)
      : goods_type_(in_type), value_(in_value < 0 ? 0 : in_value) {}

  goods_type type() const { return goods_type_; }
  std::int64_t value() const { return value_; }
  // Only values of at least 0 are taken.
  void set_value(std::int64_t in_value) {
    if (in_value >= 0) value_ = in_value;
  }

  goods_type goods_type_ = goods_type::NONE;
  std::int64_t value_ = 0;

  static constexpr const char* nrbf_name = "ns_user.goods_item";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("goods_type_", &goods_item::goods_type_),
                           engine::nrbf::field("value_", &goods_item::value_));
  }
};

}  // namespace ns_user
