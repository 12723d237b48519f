/*
 * Ties the generic goods store to the PICK_KEY reward type, save kind and delay timer, and
 * forwards its change notices to pick_key_mgr as a refresh of one key.
 */
#include "src/model/player/pick_key_info_mgr.h"

#include <any>

#include "src/framework/core/serializer_codec.h"
#include "src/model/player/pick_key_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_pick_key::pick_key_info_mgr::saved_data>;

namespace ns_pick_key {

pick_key_info_mgr& pick_key_info_mgr::instance() {
  static pick_key_info_mgr mgr;
  return mgr;
}

pick_key_info_mgr::pick_key_info_mgr()
    : goods_info_mgr(TAG, ns_reward::reward_enum::type::PICK_KEY, ns_save_data::save_data_enum::type::PICK_KEY,
                     ns_timer::timer_enum::type::SAVE_DELAY_PICK_KEY) {
  init();
}

void pick_key_info_mgr::onDispatchRefresh(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return;
  // The pointer form of any_cast gives null instead of throwing when the first element holds
  // another type, so such a list is ignored.
  const auto* index = std::any_cast<pick_key_enum::index>(&in_obj_list->front());
  if (index) ns_pick_key::pick_key_mgr::instance().dispatch_refresh(*index);
}

}  // namespace ns_pick_key
