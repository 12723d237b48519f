// ns_shop::iap::iap_enum: the kinds of catalogue product, each enum with its {value, name} table.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_shop::iap {

class iap_enum {
 public:
  // What sort of product it is; NONE is an ordinary product.
  enum class category : int {
    NONE = 0,
    X2 = 1,        // the first-purchase double of a star-stone bundle
    PERIOD = 2,    // a period-goods product
    INFINITE = 3,  // a permanent product (advert-free); INFINITY is the maths macro
    FREE = 4,      // claimed free through the server
    PASS = 5,      // a growth pass
    ONLY = 6,      // a one-time package
    END = 7,
  };
  static constexpr auto CATEGORY_NAMES = make_enum_table<category>({
      TW_ENUM_ROW(category, NONE),
      TW_ENUM_ROW(category, X2),
      TW_ENUM_ROW(category, PERIOD),
      TW_ENUM_ROW(category, INFINITE),
      TW_ENUM_ROW(category, FREE),
      TW_ENUM_ROW(category, PASS),
      TW_ENUM_ROW(category, ONLY),
  });

  // Kept with the product; no rule reads it.
  enum class product_type : int {
    CONSUMABLE = 0,
    NON_CONSUMABLE = 1,
    SUBSCRIPTION = 2,
    END = 3,
  };
  static constexpr auto PRODUCT_TYPE_NAMES = make_enum_table<product_type>({
      TW_ENUM_ROW(product_type, CONSUMABLE),
      TW_ENUM_ROW(product_type, NON_CONSUMABLE),
      TW_ENUM_ROW(product_type, SUBSCRIPTION),
  });
};

}  // namespace ns_shop::iap
