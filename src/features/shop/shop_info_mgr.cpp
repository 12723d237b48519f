/*
 * Counts and saves the purchases of each shop row. Reads go through get_item, where a null record
 * means that the row has no purchases; add_buy_count creates the missing record, raises it and
 * requests a delayed save. Both get_buy_count and add_buy_count depend on the shop table, which
 * has_table checks first.
 */
#include "src/features/shop/shop_info_mgr.h"

#include "src/features/shop/local_data.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_shop::shop_info_mgr::saved_data>;

namespace ns_shop {

namespace {

bool has_table() {
  const auto* rows = local_data::instance().index_list();
  return rows && !rows->empty();
}

}  // namespace

shop_info_mgr& shop_info_mgr::instance() {
  static shop_info_mgr mgr;
  return mgr;
}

std::shared_ptr<shop_info> shop_info_mgr::get_item(shop_enum::index in_index) const {
  if (in_index == shop_enum::index::NONE) return nullptr;
  return data_.get_item(in_index);
}

int shop_info_mgr::get_buy_count(shop_enum::index in_index) const {
  // Without table rows the answer is 0 even when a record for the row exists.
  if (!has_table()) return 0;
  const std::shared_ptr<shop_info> item = get_item(in_index);
  return item ? item->buy_count : 0;
}

bool shop_info_mgr::add_buy_count(shop_enum::index in_index) {
  if (in_index == shop_enum::index::NONE || !has_table()) return false;
  std::shared_ptr<shop_info> item = get_item(in_index);
  // A new record starts at 0 because the increment below serves new and existing records alike:
  // the first purchase gives 1.
  if (!item) {
    item = std::make_shared<shop_info>(shop_info{in_index, 0});
    data_.items.add(in_index, item);
  }
  ++item->buy_count;
  save(false);
  return true;
}

bool shop_info_mgr::reset_items() {
  data_.items.init();
  save(false);
  return true;
}

bool shop_info_mgr::save(bool in_is_direct) const {
  return save_request::request(ns_save_data::save_data_enum::type::SHOP, ns_timer::timer_enum::type::SAVE_DELAY_SHOP,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_shop
