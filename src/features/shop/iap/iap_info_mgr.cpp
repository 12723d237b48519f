/*
 * Keeps one purchase record per product id and derives ownership from it. Counts enter through
 * add_item, which asks the catalogue first, so the catalogue must hold a product before its count
 * can be stored. The ownership checks go from id to catalogue product to category, and there split
 * between the running period's record and the stored count.
 */
#include "src/features/shop/iap/iap_info_mgr.h"

#include "src/features/goods_period/converter_goods_period_product_mgr.h"
#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_id.h"

namespace ns_shop::iap {

iap_info_mgr& iap_info_mgr::instance() {
  static iap_info_mgr mgr;
  return mgr;
}

bool iap_info_mgr::reset() { return items_.reset(); }

bool iap_info_mgr::add_item(const std::string& in_product_id, int in_count) {
  if (in_count < 0 || !iap_data_mgr::instance().has_item(in_product_id)) return false;
  return items_.add(in_product_id, std::make_shared<iap_info>(in_product_id, in_count));
}

bool iap_info_mgr::add_buy_count(const std::string& in_product_id) {
  const std::shared_ptr<iap_info> info = get_item(in_product_id);
  if (!info) return add_item(in_product_id, 1);
  // The record is shared with the table, so this raises the stored count in place: a count of 2
  // becomes 3 without another add.
  info->set_buy_count(info->buy_count() + 1);
  return true;
}

std::shared_ptr<iap_info> iap_info_mgr::get_item(const std::string& in_product_id) const {
  return items_.get_item(in_product_id);
}

int iap_info_mgr::get_buy_count(const std::string& in_product_id) const {
  const std::shared_ptr<iap_info> info = get_item(in_product_id);
  return info ? info->buy_count() : 0;
}

bool iap_info_mgr::is_purchased(const std::string& in_product_id) const {
  return is_purchased(iap_data_mgr::instance().get_item(in_product_id).get());
}

bool iap_info_mgr::is_purchased(const iap_data* in_data) const {
  // The catalogue is asked by id, not by pointer, so a product object kept from before a catalogue
  // rebuild still gets an answer; its category is read from the object passed in.
  if (!in_data || !iap_data_mgr::instance().has_item(in_data->product_id())) return false;
  if (in_data->category() == iap_enum::category::PERIOD) return is_purchased_period(in_data->product_id());
  return get_buy_count(in_data->product_id()) > 0;
}

bool iap_info_mgr::is_purchased_period(const std::string& in_product_id) const {
  const auto type = converter_goods_period_product_mgr::instance().get_goods_period_type(in_product_id);
  // A period product is owned while the server's last answer reports its period running.
  return type != ns_goods_period::goods_period_enum::type::NONE &&
         ns_goods_period::goods_period_info_mgr::instance().get_item(type) != nullptr;
}

bool iap_info_mgr::has_ad_free() const { return get_buy_count(iap_id::PRODUCT_ID_AD_FREE) > 0; }

}  // namespace ns_shop::iap
