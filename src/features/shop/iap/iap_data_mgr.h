// ns_shop::iap::iap_data_mgr: the catalogue of store products (star-stone bundles and their
// first-purchase doubles, the timed and one-time packages, the advert-free product, the period
// products and the growth passes) in building order, with the display texts of the current
// language. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/features/shop/iap/iap_data.h"
#include "src/framework/core/data_struct.h"

namespace ns_shop::iap {

class iap_data_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_data_mgr";

  using product = iap_data;
  using table = data_struct<std::string, std::shared_ptr<iap_data>>;

  static iap_data_mgr& instance();

  // Builds the catalogue again (a language change re-reads its texts); true.
  bool reset();

  // Null for an empty id or one outside the catalogue.
  std::shared_ptr<iap_data> get_item(const std::string& in_product_id) const;
  // "{amount} {star-stone name}", the amount comma-grouped.
  static std::string str_starstone(std::int64_t in_value);

  const table& items() const { return items_; }
  int count() const { return items_.count(); }
  // How many times the catalogue was built (once at creation).
  int build_count() const { return build_count_; }

 private:
  iap_data_mgr() { reset(); }

  table items_;
  int build_count_ = 0;
};

}  // namespace ns_shop::iap
