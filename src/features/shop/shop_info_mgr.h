// ns_shop::shop_info_mgr: the player's purchase counts of the shop table's rows (save kind SHOP):
// one record per row bought at least once, keyed by row (through the rows' comparer) in the order
// first bought. A row's limit holds for the account's lifetime: nothing but a reset of the save
// kinds (or reset_items) clears the counts. Each count asks for a delayed save (0.2 s, so a burst
// of purchases writes the file once). Lazy process-wide singleton, main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/core/record_store.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/shop/shop_enum.h"
#include "src/features/shop/shop_index_comparer.h"
#include "src/features/shop/shop_info.h"

namespace ns_shop {

inline constexpr char shop_info_mgr_saved_data_name[] = "ns_shop.shop_info_mgr+saved_data";

class shop_info_mgr
    : public record_store<rekeyed_saved_items<shop_info, shop_info_mgr_saved_data_name, shop_enum::index,
                                              shop_index_comparer, shop_info_of<std::int32_t>>> {
 public:
  static constexpr const char* TAG = "ns_shop.shop_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;

  static shop_info_mgr& instance();

  int count() const { return data_.count(); }
  // Null for NONE and for a row never bought.
  std::shared_ptr<shop_info> get_item(shop_enum::index in_index) const;
  // The rows bought, in the order first bought.
  const std::vector<shop_enum::index>& index_list() const { return data_.items.index_list(); }
  // How often the row was bought; 0 for NONE, without the shop table and for a row never bought.
  int get_buy_count(shop_enum::index in_index) const;
  // One more purchase of the row (past any limit: the buyer tests it) and a delayed save; false,
  // nothing saved, for NONE or without the shop table.
  bool add_buy_count(shop_enum::index in_index);
  // Forgets every count and saves after the delay; true.
  bool reset_items();
  // Writes the SHOP file now or after the delay; false without the save-data manager.
  bool save(bool in_is_direct) const;

 private:
  shop_info_mgr() = default;
};

}  // namespace ns_shop

// The record's codecs are built once, in shop_info_mgr.cpp.
extern template struct serializer::record<ns_shop::shop_info_mgr::saved_data>;
