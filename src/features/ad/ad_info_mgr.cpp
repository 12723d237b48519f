/*
 * Keeps one watch record per advert kind, created on demand and only for kinds with a row in the
 * advert table. Every change to the records asks for a delayed save of the AD kind.
 */
#include "src/features/ad/ad_info_mgr.h"

#include "src/features/ad/local_data.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/game/game_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_ad::ad_info_mgr_saved_data>;

namespace ns_ad {

ad_info_mgr& ad_info_mgr::instance() {
  static ad_info_mgr mgr;
  return mgr;
}

std::shared_ptr<ad_info> ad_info_mgr::get_item(ad_enum::index in_type, bool in_need_add) {
  if (in_type == ad_enum::index::NONE) return nullptr;
  if (std::shared_ptr<ad_info> item = data_.items.get_item(in_type)) return item;
  // add_item only reports success, so the new record is looked up again.
  if (!in_need_add || !add_item(in_type)) return nullptr;
  return data_.items.get_item(in_type);
}

bool ad_info_mgr::add_item(ad_enum::index in_type) {
  if (in_type == ad_enum::index::NONE || data_.items.has_item(in_type)) return false;
  if (!local_data::instance().get_data_using_type(in_type)) return false;
  auto item = std::make_shared<ad_info>();
  item->type = in_type;
  data_.items.add(in_type, std::move(item));
  save(false);
  return true;
}

bool ad_info_mgr::watch_complete(ad_enum::index in_type) {
  if (in_type == ad_enum::index::NONE) return false;
  const local_data::data_ptr row = local_data::instance().get_data_using_type(in_type);
  if (!row) return false;
  // A first watch creates the record here, which already requests a save before the one below.
  std::shared_ptr<ad_info> item = get_item(in_type, true);
  if (!item) return false;
  item->watch_count += 1;
  // The row's minutes become seconds, widened before multiplying so the product cannot overflow an
  // int: a cooltime of 5 at second 1000 ends at 1300.
  item->cooltime_end_sec = game_mgr::instance().current_time_sec() + static_cast<std::int64_t>(row->cooltime) * 60;
  save(false);
  return true;
}

bool ad_info_mgr::reset_items() {
  // A record still held by a caller is no longer in the table, so later changes to it are not
  // saved.
  data_.items.reset();
  save(false);
  return true;
}

std::int64_t ad_info_mgr::get_cooltime_end_sec(ad_enum::index in_type) const {
  if (in_type == ad_enum::index::NONE) return -1;
  // Reads without creating, so a kind not watched since the last reset answers -1.
  const std::shared_ptr<ad_info> item = data_.items.get_item(in_type);
  return item ? item->cooltime_end_sec : -1;
}

bool ad_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::AD,
                               ns_timer::timer_enum::type::SAVE_DELAY_AD, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_ad
