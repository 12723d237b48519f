// ns_user::goods_list: the wallet's 64-bit counters, keyed by goods type in type order. Every
// accepted change is sent to the goods log with its reason; a refused change logs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_item.h"
#include "src/model/player/goods_type_comparer.h"

namespace ns_user {

class goods_list {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;
  using table = data_struct<goods_type, goods_item, ns_goods::goods_type_comparer, ns_goods::goods_type_comparer>;

  // The types this side holds: every type below END that is neither big nor CASH.
  static bool is_held(goods_type in_type);

  // One zero entry per held type.
  void init();
  // Adds the held types the table lacks, at 0 (records written before a type existed).
  void check_exception();

  // Refused for a value of 0 or below, a type not held, or a sum beyond the 64-bit range.
  bool add_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason);
  // Refused for a value of 0 or below, a type not held, or a counter below the value.
  bool sub_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason);
  // A negative value is taken as 0; refused when that equals the counter or the type is not held.
  bool set_goods(goods_type in_type, std::int64_t in_value, const std::string& in_reason);
  bool has_goods(goods_type in_type, std::int64_t in_value) const;
  // 0 for a type not held.
  std::int64_t get_goods(goods_type in_type) const;

  table items_{ns_goods::goods_type_comparer{}};

  static constexpr const char* nrbf_name = "ns_user.goods_list";
  static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items_", &goods_list::items_)); }
};

}  // namespace ns_user
