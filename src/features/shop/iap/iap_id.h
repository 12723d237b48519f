// ns_shop::iap::iap_id: the catalogue's product ids, the keys of the products and of their
// purchase counts (the server knows them by these ids too).
#pragma once

#include <string>

namespace ns_shop::iap::iap_id {

// The text of an id ties together the catalogue's key, the key of the purchase count and the
// product_id field sent to the server. If the text changes on one side alone,
// iap_info_mgr::add_item refuses the server's rows for that product and its count reads 0.
inline constexpr const char* PRODUCT_ID_STARSTONE_1 = "star1";
inline constexpr const char* PRODUCT_ID_STARSTONE_2 = "star2";
inline constexpr const char* PRODUCT_ID_STARSTONE_3 = "star3";
inline constexpr const char* PRODUCT_ID_STARSTONE_4 = "star4";
inline constexpr const char* PRODUCT_ID_STARSTONE_5 = "star5";
inline constexpr const char* PRODUCT_ID_STARSTONE_6 = "star6";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_1 = "star2x1";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_2 = "star2x2";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_3 = "star2x3";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_4 = "star2x4";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_5 = "star2x5";
inline constexpr const char* PRODUCT_ID_STARSTONE2X_6 = "star2x6";
// The wording of an id does not decide how a product is taken: shop_connect_mgr::purchase_free
// asks the catalogue's is_free, so an id starting with daily is not free by that alone.
inline constexpr const char* PRODUCT_ID_DAILY_1 = "daily1";
inline constexpr const char* PRODUCT_ID_DAILY_2 = "daily2";
inline constexpr const char* PRODUCT_ID_DAILY_3 = "daily3";
inline constexpr const char* PRODUCT_ID_DAILY_4 = "daily4";
inline constexpr const char* PRODUCT_ID_WEEKLY_1 = "weekly1";
inline constexpr const char* PRODUCT_ID_WEEKLY_2 = "weekly2";
inline constexpr const char* PRODUCT_ID_WEEKLY_3 = "weekly3";
inline constexpr const char* PRODUCT_ID_WEEKLY_4 = "weekly4";
inline constexpr const char* PRODUCT_ID_MONTHLY_1 = "monthly1";
inline constexpr const char* PRODUCT_ID_MONTHLY_2 = "monthly2";
inline constexpr const char* PRODUCT_ID_MONTHLY_3 = "monthly3";
inline constexpr const char* PRODUCT_ID_MONTHLY_4 = "monthly4";
inline constexpr const char* PRODUCT_ID_MONTHLY_5 = "monthly5";
inline constexpr const char* PRODUCT_ID_MONTHLY_6 = "monthly6";
inline constexpr const char* PRODUCT_ID_PACKAGE_SKULL_1 = "package_skull_1";
// iap_info_mgr::has_ad_free reads the count under this id directly, without looking at the
// product's category.
inline constexpr const char* PRODUCT_ID_AD_FREE = "ad_free";
// A count stored under a period id does not make the product owned; iap_info_mgr maps the id to a
// period type and looks for that type's record.
inline constexpr const char* PRODUCT_ID_PERIOD_DWARF = "period_dwarf";
inline constexpr const char* PRODUCT_ID_PERIOD_FLAME = "period_flame";

// "grow_pass" followed by n, for the passes 1 to 15.
inline std::string PRODUCT_ID_GROW_PASS(int in_n) { return "grow_pass" + std::to_string(in_n); }

}  // namespace ns_shop::iap::iap_id
