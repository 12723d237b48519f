// ns_shop::iap::iap_data_mgr: the catalogue of store products (packages, star stones, passes),
// built with the display texts of the current language. Products join it with the shop's
// catalogue; until then it is empty. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/framework/core/data_struct.h"

namespace ns_shop::iap {

class iap_data_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_data_mgr";

  // One product of the catalogue.
  struct product {
    std::string product_id;
    std::string title;
  };
  using table = data_struct<std::string, std::shared_ptr<product>>;

  static iap_data_mgr& instance();

  // Builds the catalogue again (a language change re-reads its texts); true.
  bool reset();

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
