/*
 * Keeps the claim records and carries out single claims. The rules on level, earlier claims and
 * pass ownership are asked of grow_pass_mgr, which in turn reads the claim flags back from here,
 * so the two managers depend on each other. take_item runs checks, grant, mark, notice and save in
 * that order. Saving goes through a delayed request under the timer of this save kind.
 */
#include "src/features/grow_pass/grow_pass_info_mgr.h"

#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_grow_pass::grow_pass_info_mgr::saved_data>;

namespace ns_grow_pass {

grow_pass_info_mgr& grow_pass_info_mgr::instance() {
  static grow_pass_info_mgr mgr;
  return mgr;
}

std::shared_ptr<grow_pass_info> grow_pass_info_mgr::get_item(int in_index) const {
  // A step whose row had no id keeps -1, so it can never match a record.
  if (in_index < 0) return nullptr;
  return data_.get_item(in_index);
}

bool grow_pass_info_mgr::did_receive_reward(int in_index, bool in_is_premium) const {
  const std::shared_ptr<grow_pass_info> record = get_item(in_index);
  return record && record->did_receive_reward(in_is_premium);
}

bool grow_pass_info_mgr::has_take_enable_item(const grow_pass_data* in_step) const {
  if (!in_step) return false;
  const grow_pass_mgr& mgr = grow_pass_mgr::instance();
  if (mgr.is_take_enable(in_step, false)) return true;
  // is_take_enable leaves ownership out, so the premium side needs have_pass as well. Without it,
  // each reached step with an unclaimed premium reward would count as ready for players who never
  // bought the pass.
  return mgr.have_pass(in_step->type()) && mgr.is_take_enable(in_step, true);
}

bool grow_pass_info_mgr::has_take_enable_item(grow_pass_enum::type in_type) const {
  const local_data& table = local_data::instance();
  const auto* keys = table.index_list();
  if (!keys) return false;
  for (const int key : *keys) {
    const auto step = table.get_data_using_index(key);
    if (!step) continue;
    // NONE switches the filter off, so steps of every track are examined until one is ready.
    if (in_type != grow_pass_enum::type::NONE && step->type() != in_type) continue;
    if (has_take_enable_item(step.get())) return true;
  }
  return false;
}

bool grow_pass_info_mgr::take_item(const grow_pass_data* in_step, bool in_is_premium, bool in_need_notice,
                                   bool in_need_save) {
  if (!in_step || in_step->index() < 0) return false;
  const grow_pass_mgr& mgr = grow_pass_mgr::instance();
  if (!mgr.is_take_enable(in_step, in_is_premium)) return false;
  if (in_is_premium && !mgr.have_pass(in_step->type())) return false;
  const ns_reward::reward_data& reward = in_step->reward(in_is_premium);
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  // The grant comes before the record is made or marked. If it is refused, the step stays
  // claimable; marking first would use up the claim without paying the reward.
  if (!rewards.take_using_data(&reward, false, true)) return false;
  std::shared_ptr<grow_pass_info> record = get_item(in_step->index());
  if (!record) {
    // Both flags start false and only the claimed kind is set below. Taking the free reward of
    // step 7 makes a record with the premium flag still false, and a later premium claim finds and
    // reuses that record.
    record = std::make_shared<grow_pass_info>(grow_pass_info{in_step->index(), false, false});
    data_.items.add(in_step->index(), record);
  }
  (in_is_premium ? record->did_receive_reward_premium : record->did_receive_reward_normal) = true;
  if (in_need_notice) rewards.show_take_notice(&reward);
  // With in_need_save false the new mark exists in memory only, so the caller has to save once its
  // claims are done.
  if (in_need_save) {
    save(false);
    if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  }
  return true;
}

bool grow_pass_info_mgr::reset_items() {
  data_.items.init();
  save(false);
  return true;
}

bool grow_pass_info_mgr::save(bool in_is_direct) const {
  return save_request::request(ns_save_data::save_data_enum::type::GROW_PASS,
                               ns_timer::timer_enum::type::SAVE_DELAY_GROW_PASS, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_grow_pass
