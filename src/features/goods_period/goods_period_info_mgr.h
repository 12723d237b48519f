// ns_goods_period::goods_period_info_mgr: the period products running now, one record per kind,
// exactly those the server's last successful answer reported. Kept in memory only (the server owns
// the periods): no save kind, never uploaded. Plain process-wide store, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/features/goods_period/goods_period_info.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enum_key_comparer.h"

namespace ns_goods_period {

struct goods_period_type_comparer : enum_key_comparer<goods_period_enum::type> {};

class goods_period_info_mgr {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_info_mgr";
  using table = data_struct<goods_period_enum::type, std::shared_ptr<goods_period_info>, goods_period_type_comparer,
                            goods_period_type_comparer>;

  static goods_period_info_mgr& instance();

  // Adds the record of a running product; refused for kind NONE, a day below 1, a length below 1,
  // a day past the length, or a kind already recorded.
  bool load_from_server(goods_period_enum::type in_type, int in_current_day, int in_max_day) {
    return add_record(items_, in_type, in_current_day, in_max_day);
  }
  // The same rule into a table of one's own (an answer's records, made before they replace these).
  static bool add_record(table& io_items, goods_period_enum::type in_type, int in_current_day, int in_max_day);
  // Null for NONE or a kind without a record.
  std::shared_ptr<goods_period_info> get_item(goods_period_enum::type in_type) const;
  // The running kinds in the order they arrived.
  const std::vector<goods_period_enum::type>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  // Replaces every record with those of one answer (records that break the rules above are left
  // out), so readers never see the table half made.
  void replace_all(const table& in_items) { items_ = in_items; }
  void reset() { items_.reset(); }

 private:
  goods_period_info_mgr() = default;

  table items_;
};

}  // namespace ns_goods_period
