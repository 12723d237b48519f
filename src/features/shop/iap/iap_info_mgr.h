// ns_shop::iap::iap_info_mgr: how often the player has bought each catalogue product, as the
// game server last reported it plus the grants made since. Not saved: the server holds the
// record, and every purchase-record answer replaces the counts whole. Ownership: a period
// product is owned while its period record exists, any other while its count is above 0.
// Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/iap/iap_info.h"
#include "src/framework/core/data_struct.h"

namespace ns_shop::iap {

class iap_data;

class iap_info_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_info_mgr";

  static iap_info_mgr& instance();

  // Forgets every count; true.
  bool reset();
  // Stores a count, replacing an earlier one; refused for a count below 0 and an id the
  // catalogue does not hold.
  bool add_item(const std::string& in_product_id, int in_count);
  // One more purchase (a first one without a record).
  bool add_buy_count(const std::string& in_product_id);

  // Null without a record.
  std::shared_ptr<iap_info> get_item(const std::string& in_product_id) const;
  // 0 without a record.
  int get_buy_count(const std::string& in_product_id) const;
  // The ids with a record, in the order they came.
  std::vector<std::string> index_list() const { return items_.index_list(); }

  // False for a product the catalogue does not hold.
  bool is_purchased(const std::string& in_product_id) const;
  bool is_purchased(const iap_data* in_data) const;
  // The id names period goods whose period record exists.
  bool is_purchased_period(const std::string& in_product_id) const;
  // The advert-free product was bought: adverts grant without being shown.
  bool has_ad_free() const;

 private:
  iap_info_mgr() = default;

  data_struct<std::string, std::shared_ptr<iap_info>> items_;
};

}  // namespace ns_shop::iap
