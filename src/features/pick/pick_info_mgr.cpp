#include "src/features/pick/pick_info_mgr.h"

#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_pick::pick_info_mgr_saved_data>;

namespace ns_pick {

pick_info_mgr& pick_info_mgr::instance() {
  static pick_info_mgr mgr;
  return mgr;
}

void pick_info_mgr::init() {
  data_ = pick_info_mgr_saved_data{};
  data_.take_reward_lv_soldier = 1;
  data_.take_reward_lv_weapon = 1;
  data_.take_reward_lv_acc = 1;
}

}  // namespace ns_pick
