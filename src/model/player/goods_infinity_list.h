// ns_user::goods_infinity_list: the wallet's big-number goods (GOLD and the four stones), keyed
// by goods type. Changes are logged with both numbers as 64-bit integers (clamped to the 64-bit
// range for amounts beyond it).
#pragma once

#include <string>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_infinity_item.h"
#include "src/model/player/goods_type_comparer.h"

namespace ns_user {

class goods_infinity_list {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;
  using number = lib_infinity_number::infinity_number;
  using table =
      data_struct<goods_type, goods_infinity_item, ns_goods::goods_type_comparer, ns_goods::goods_type_comparer>;

  static bool is_held(goods_type in_type);

  void init();
  void check_exception();

  bool add_goods(goods_type in_type, const number* in_value, const std::string& in_reason);
  // Refused (unchanged) when the amount is smaller than the value.
  bool sub_goods(goods_type in_type, const number* in_value, const std::string& in_reason);
  // The amount becomes a copy of the value; refused when the copy refuses (an empty value).
  bool set_goods(goods_type in_type, const number* in_value, const std::string& in_reason);
  bool has_goods(goods_type in_type, const number* in_value);
  // The live amount; null for a type not held.
  number* get_goods(goods_type in_type);

  table items_{ns_goods::goods_type_comparer{}};

  static constexpr const char* nrbf_name = "ns_user.goods_infinity_list";
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items_", &goods_infinity_list::items_));
  }
};

}  // namespace ns_user
