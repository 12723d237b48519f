// ns_shop::iap::iap_enum: the kinds of catalogue product, the store's product types and the
// star-stone amounts of the bundles.
#pragma once

#include <cstdint>
#include <string_view>

namespace ns_shop::iap {

class iap_enum {
 public:
  // What the product is, which decides how it is owned and how a tap takes it.
  enum class category : std::int32_t {
    NONE = 0,    // an ordinary product
    X2 = 1,      // the first-purchase double of a star-stone bundle
    PERIOD = 2,  // period goods: owned while the period record exists
    // permanent (the advert-free product); named INFINITY, which the C library takes as a macro
    INFINITE = 3,
    FREE = 4,  // claimed free through the server
    PASS = 5,  // a growth pass
    ONLY = 6,  // a one-time package
  };
  struct category_name {
    category value;
    std::string_view name;
  };
  static constexpr category_name CATEGORY_NAMES[] = {
      {category::NONE, "NONE"},         {category::X2, "X2"},     {category::PERIOD, "PERIOD"},
      {category::INFINITE, "INFINITY"}, {category::FREE, "FREE"}, {category::PASS, "PASS"},
      {category::ONLY, "ONLY"},
  };

  // The store's kind of product; kept with it, no rule of the game reads it.
  enum class product_type : std::int32_t {
    CONSUMABLE = 0,
    NON_CONSUMABLE = 1,
    SUBSCRIPTION = 2,
  };
  struct product_type_name {
    product_type value;
    std::string_view name;
  };
  static constexpr product_type_name PRODUCT_TYPE_NAMES[] = {
      {product_type::CONSUMABLE, "CONSUMABLE"},
      {product_type::NON_CONSUMABLE, "NON_CONSUMABLE"},
      {product_type::SUBSCRIPTION, "SUBSCRIPTION"},
  };

  static constexpr std::int64_t STARSTONE_VALUE_1 = 1000;
  static constexpr std::int64_t STARSTONE_VALUE_2 = 5300;
  static constexpr std::int64_t STARSTONE_VALUE_3 = 11000;
  static constexpr std::int64_t STARSTONE_VALUE_4 = 34500;
  static constexpr std::int64_t STARSTONE_VALUE_5 = 60000;
  static constexpr std::int64_t STARSTONE_VALUE_6 = 125000;
  static constexpr std::int64_t GROW_PASS_DIRECT_REWARD_VALUE = 10000;
};

}  // namespace ns_shop::iap
