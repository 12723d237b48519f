// ns_shop::shop_info_mgr: the player's purchase records (save kind SHOP): one record per row
// bought at least once, keyed by row (through the rows' comparer) in the order first bought.
// Lazy process-wide singleton, main thread only.
// least form: no purchases (they come with the shop); the record is saved as it stands.
#pragma once

#include <memory>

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

  static shop_info_mgr& instance();

  int count() const { return data_.count(); }
  // Null for a row never bought.
  std::shared_ptr<shop_info> get_item(shop_enum::index in_index) const { return data_.get_item(in_index); }

 private:
  shop_info_mgr() = default;
};

}  // namespace ns_shop

// The record's codecs are built once, in shop_info_mgr.cpp.
extern template struct serializer::record<ns_shop::shop_info_mgr::saved_data>;
