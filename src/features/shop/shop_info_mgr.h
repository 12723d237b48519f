// ns_shop::shop_info_mgr: the player's purchase records (save kind SHOP): one record per row
// bought at least once, keyed by row in the order first bought. Lazy process-wide singleton, main thread only.
// least form: no purchases (they come with the shop); the record is saved as it stands.
#pragma once

#include <memory>

#include "src/framework/core/record_store.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/shop/shop_info.h"

namespace ns_shop {

inline constexpr char shop_info_mgr_saved_data_name[] = "ns_shop.shop_info_mgr+saved_data";

class shop_info_mgr : public record_store<saved_items<shop_info, shop_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_shop.shop_info_mgr";

  static shop_info_mgr& instance();

  int count() const { return data_.count(); }
  // Null for a row never bought.
  std::shared_ptr<shop_info> get_item(int in_index) const { return data_.get_item(in_index); }

 private:
  shop_info_mgr() = default;
};

}  // namespace ns_shop

// The record's codecs are built once, in shop_info_mgr.cpp.
extern template struct serializer::record<ns_shop::shop_info_mgr::saved_data>;
