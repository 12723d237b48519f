/*
 * Hands out level rewards by comparing two numbers per track: the taken level held in the record
 * and the level pick_level derives from the draw counters. A claim looks up the next reward, has
 * reward_mgr grant it, then stores the new level through set_lv, which queues the save. Listeners
 * hear of it through a timer, while the result popup is requested within the claim itself.
 */
#include "src/features/pick/pick_info_mgr.h"

#include "src/features/pick/pick_level.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_pick::pick_info_mgr_saved_data>;

namespace ns_pick {

pick_info_mgr& pick_info_mgr::instance() {
  static pick_info_mgr mgr;
  return mgr;
}

void pick_info_mgr::init() {
  // The record's own defaults are -1, which take_lv_reward refuses as a taken level, so the three
  // fields must be raised to 1 before a claim can succeed.
  data_ = pick_info_mgr_saved_data{};
  data_.take_reward_lv_soldier = 1;
  data_.take_reward_lv_weapon = 1;
  data_.take_reward_lv_acc = 1;
}

bool pick_info_mgr::set_lv(pick_enum::index in_kind, int in_lv) {
  if (in_lv < PICK_LV_MIN) return false;
  switch (track_of(in_kind)) {
    case pick_track::SOLDIER:
      data_.take_reward_lv_soldier = in_lv;
      break;
    case pick_track::WEAPON:
      data_.take_reward_lv_weapon = in_lv;
      break;
    case pick_track::ACC:
      data_.take_reward_lv_acc = in_lv;
      break;
    default:
      return false;
  }
  save_request::request(ns_save_data::save_data_enum::type::PICK, ns_timer::timer_enum::type::SAVE_DELAY_PICK,
                        SAVE_DELAY_SEC, false);
  return true;
}

bool pick_info_mgr::take_lv_reward(pick_enum::index in_kind) {
  const pick_track track = track_of(in_kind);
  if (track == pick_track::NONE) return false;
  const int taken = get_reward_take_lv(in_kind);
  if (taken <= 0) return false;
  const auto level = make_level_data(in_kind);
  // With taken 3 and a track at level 5, this call grants level 4 and the next one level 5; a
  // third stops here because 5 >= 5.
  if (!level || level->lv() <= PICK_LV_MIN || taken >= level->lv()) return false;
  if (track == pick_track::SOLDIER && taken > 9) return false;
  // The free twins name no reward of their own: ask their track's paid kind.
  const pick_enum::index paid = track == pick_track::SOLDIER  ? pick_enum::index::SOLDIER
                                : track == pick_track::WEAPON ? pick_enum::index::EQUIPMENT_WEAPON
                                                              : pick_enum::index::EQUIPMENT_ACC;
  const auto reward = get_lv_reward(paid, taken + 1);
  if (!reward) return false;
  auto& rewards = ns_reward::reward_mgr::instance();
  if (!rewards.take_using_data(reward.get(), false, true)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  // Stored after the grant has succeeded: a refused grant returns earlier and leaves the level
  // claimable.
  set_lv(in_kind, taken + 1);
  dispatch_refresh(in_kind);
  rewards.show_take_result_popup_single(reward, false);
  return true;
}

bool pick_info_mgr::dispatch_refresh(pick_enum::index in_kind) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  // The callback runs after this call has returned, so it holds the kind by value and fetches the
  // manager again.
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_PICK, 1,
      [in_kind](const obj_list&) { pick_info_mgr::instance().event_refresh.raise(in_kind); }, nullptr, true);
}

}  // namespace ns_pick
