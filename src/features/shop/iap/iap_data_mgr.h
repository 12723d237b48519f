// ns_shop::iap::iap_data_mgr: the catalogue of store products (star-stone bundles and their
// first-purchase doubles, the daily, weekly and monthly packages, the one-time package, the
// advert-free product, the two period products and the fifteen growth passes), built in code in
// a fixed order with the display texts of the current language; a language change builds it
// again. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/iap/iap_data.h"
#include "src/framework/core/data_struct.h"

namespace ns_shop::iap {

class iap_data_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_data_mgr";
  using table = data_struct<std::string, std::shared_ptr<iap_data>>;

  // One product as the catalogue adds it.
  struct item_def {
    std::string product_id;
    std::string title;
    std::string cost;
    iap_enum::category category = iap_enum::category::NONE;
    iap_enum::product_type product_type = iap_enum::product_type::CONSUMABLE;
    int buy_count = -1;
    int mileage = -1;
    iap_data::reward_list rewards;
  };

  static iap_data_mgr& instance();

  // Builds the catalogue again (a language change re-reads its texts); true.
  bool reset();

  // Adds one product; refused (false, nothing added) for an empty id, a FREE product with a
  // mileage above 0 or another with a mileage below 1, no rewards, or any reward that is null,
  // of type NONE or without a positive amount.
  bool init_item(const item_def& in_def);
  // Appends the further rewards shown with a product; refused for an empty id, a product not in
  // the catalogue or an empty list; stops with false at the first invalid reward, keeping those
  // before it.
  bool add_direct_reward(const std::string& in_product_id, const iap_data::reward_list& in_rewards);

  // Null for an empty id or one not in the catalogue.
  std::shared_ptr<iap_data> get_item(const std::string& in_product_id) const;
  bool has_item(const std::string& in_product_id) const { return items_.has_item(in_product_id); }
  // The product exists and is claimed free through the server.
  bool is_free(const std::string& in_product_id) const;
  // The product ids in building order.
  std::vector<std::string> index_list() const;

  const table& items() const { return items_; }
  int count() const { return items_.count(); }
  // How many times the catalogue was built (once at creation).
  int build_count() const { return build_count_; }

  // "{0} {1}": the amount with thousands separators and the star stones' name.
  static std::string str_starstone(std::int64_t in_value);

 private:
  iap_data_mgr() { reset(); }
  void init();

  table items_;
  int build_count_ = 0;
};

}  // namespace ns_shop::iap
