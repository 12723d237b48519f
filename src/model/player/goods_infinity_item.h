// ns_user::goods_infinity_item: one big-number goods amount of the wallet (a new item holds 0).
#pragma once

#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"

namespace ns_user {

class goods_infinity_item {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;

  goods_infinity_item() = default;
  explicit goods_infinity_item(goods_type in_type) : goods_type_(in_type) {}

  // NONE stays only on a default-built item; the wallet's check_exception passes the real type,
  // matching the table key.
  goods_type goods_type_ = goods_type::NONE;
  lib_infinity_number::infinity_number value_;

  static constexpr const char* nrbf_name = "ns_user.goods_infinity_item";
  static constexpr auto nrbf_members() {
    // The quoted names, trailing underscores included, are what the record uses. Renaming a C++
    // member leaves them alone, but changing a string changes the saved layout.
    return std::make_tuple(engine::nrbf::field("goods_type_", &goods_infinity_item::goods_type_),
                           engine::nrbf::field("value_", &goods_infinity_item::value_));
  }
};

}  // namespace ns_user
