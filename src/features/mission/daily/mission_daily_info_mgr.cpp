/*
 * Keeps the day's progress records and pays out their rewards. Reports enter through add_value,
 * which makes the record on demand and stops counting at the goal. take_reward either grants at
 * once through take_reward_internal or, for keys that fit only in part, opens a confirmation whose
 * answer reaches on_key_reward_take and ends in the same grant. Each change to the records asks
 * for a delayed save and then a refresh through mission_daily_mgr.
 */
#include "src/features/mission/daily/mission_daily_info_mgr.h"

#include <algorithm>
#include <any>
#include <string>

#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_mission::daily::mission_daily_info_mgr_saved_data>;

namespace ns_mission::daily {

namespace {

using goods_enum = ns_goods::goods_enum;

// Fills "{0}" with the cap and "{1}" with the owned count; used both when a take is refused at
// once and when a confirmed one no longer fits.
std::string str_take_error_max(std::int64_t in_cap, std::int64_t in_owned) {
  const util_mgr& u = util_mgr::instance();
  std::string text = lang_mgr::instance().get_text("TAKE_ERROR_MAX");
  text = lang_mgr::fill_placeholder(std::move(text), 0, u.str_num(in_cap));
  return lang_mgr::fill_placeholder(std::move(text), 1, u.str_num(in_owned));
}

}  // namespace

mission_daily_info_mgr& mission_daily_info_mgr::instance() {
  static mission_daily_info_mgr mgr;
  return mgr;
}

bool mission_daily_info_mgr::add_value(mission_daily_enum::index in_index, int in_value) {
  if (in_value <= 0 || in_index == mission_daily_enum::index::NONE) return false;
  // The row is looked up before any record is made, so a mission without a row leaves nothing in
  // the saved data.
  const std::shared_ptr<mission_daily_data> row = mission_daily_mgr::instance().get_data(in_index);
  if (!row) return false;
  std::shared_ptr<mission_daily_info> info = data_.items.get_item(in_index);
  if (!info) {
    info = std::make_shared<mission_daily_info>();
    info->index = in_index;
    // The record is stored before the goal check below, and the shared pointer keeps later changes
    // to info visible in the table.
    data_.items.add(in_index, info);
  }
  // The check looks at the progress before adding, so the last report may overshoot: with a goal
  // of 5, progress 4 and a report of 3 give 7, and the next report is refused.
  if (info->is_receive_reward || info->progress_value >= row->complete_value()) return false;
  // Compares against the room left instead of adding first, because the sum could overflow. At
  // progress 2147483000 the room is 647, so a report of 1000 gives INT32_MAX.
  info->progress_value = in_value > INT32_MAX - info->progress_value ? INT32_MAX : info->progress_value + in_value;
  save(false);
  mission_daily_mgr::instance().dispatch_refresh(in_index);
  return true;
}

std::shared_ptr<mission_daily_info> mission_daily_info_mgr::get_item(mission_daily_enum::index in_index) const {
  // Turns away NONE and other negative values before the table lookup.
  if (static_cast<int>(in_index) < 0) return nullptr;
  return data_.items.get_item(in_index);
}

bool mission_daily_info_mgr::is_take_enable(const mission_daily_info* in_record) {
  if (!in_record || in_record->is_receive_reward) return false;
  const std::shared_ptr<mission_daily_data> row = mission_daily_mgr::instance().get_data(in_record->index);
  // Without a table row there is no goal to compare with, so the record counts as not takeable.
  return row && in_record->progress_value >= row->complete_value();
}

int mission_daily_info_mgr::take_enable_count() const {
  int n = 0;
  for (mission_daily_enum::index key : data_.items.index_list()) {
    if (is_take_enable(data_.items.get_item(key).get())) ++n;
  }
  return n;
}

// A cap of 0 means the reward has none, which take_reward reads as leave to grant it whole. The
// owned count is read from the user's stock at the call, so a result must not be kept across a
// popup.
mission_daily_info_mgr::key_cap mission_daily_info_mgr::key_cap_of(const ns_reward::reward_data& in_reward) {
  if (in_reward.type() != ns_reward::reward_enum::type::GOODS) return {};
  const ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  // The index is a goods type only for a GOODS reward, hence the type check first.
  switch (static_cast<goods_enum::goods_type>(in_reward.index())) {
    case goods_enum::goods_type::KEY_DUNGEON_VORUN:
      return {goods_enum::KEY_DUNGEON_VORUN_MAX_COUNT, user.key_dungeon_vorun()};
    case goods_enum::goods_type::KEY_RAID: return {goods_enum::KEY_RAID_MAX_COUNT, user.key_raid()};
    default: return {};
  }
}

bool mission_daily_info_mgr::take_reward(mission_daily_enum::index in_index) {
  const std::shared_ptr<mission_daily_info> record = get_item(in_index);
  // Also covers a mission without a record, since is_take_enable answers false for null.
  if (!is_take_enable(record.get())) return false;
  const std::shared_ptr<mission_daily_data> row = mission_daily_mgr::instance().get_data(in_index);
  if (!row || !row->reward_data().is_valid()) return false;
  const ns_reward::reward_data& reward = row->reward_data();
  const key_cap cap = key_cap_of(reward);
  // The whole reward goes through when it lands exactly on the cap. With a cap of 10 and 8 owned,
  // a reward of 2 is granted here, while one of 5 goes on with a fit of 2.
  if (cap.cap == 0 || cap.owned + reward.value() <= cap.cap) return take_reward_internal(record.get(), &reward);
  const std::int64_t fit = cap.cap - cap.owned;
  // Reached with the stock at or above the cap: no popup opens, and the record stays takeable for
  // when keys have been spent.
  if (fit <= 0) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str(str_take_error_max(cap.cap, cap.owned));
    return false;
  }
  // A separate reward holds the reduced amount, so the shared table row keeps its full value. It
  // is a shared pointer because the popup's answer needs it after this call has returned.
  auto cut = std::make_shared<ns_reward::reward_data>(reward.type(), reward.index(), fit);
  if (static_cast<goods_enum::goods_type>(reward.index()) == goods_enum::goods_type::KEY_DUNGEON_VORUN) {
    return show_key_dungeon_vorun_reward_take_confirm(record, cut);
  }
  // Only two goods get a cap from key_cap_of, so what is not a vorun key here is a raid key. A
  // third capped good would need its own branch.
  return show_key_raid_reward_take_confirm(record, cut);
}

// Does not check the goal or the taken mark itself: callers must have passed is_take_enable first.
bool mission_daily_info_mgr::take_reward_internal(mission_daily_info* in_record, const ns_reward::reward_data* in_reward) {
  if (!in_record || !in_reward) return false;
  ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  // The grant comes before the mark, so a refused grant leaves the record takeable and nothing is
  // saved.
  if (!rewards.take_using_data(in_reward, true, true)) {
    ns_notice::notice_mgr::instance().show_error_notice("mission_daily_info_mgr. take_reward false");
    return false;
  }
  // Set before the save and the refresh, so that both work from the taken state. From here on
  // is_take_enable refuses the record, and add_value no longer changes it.
  in_record->is_receive_reward = true;
  save(false);
  mission_daily_mgr::instance().dispatch_refresh(in_record->index);
  rewards.show_take_notice(in_reward);
  ns_sound::sound_helper::instance().play_effect_levelup();
  return true;
}

bool mission_daily_info_mgr::show_key_dungeon_vorun_reward_take_confirm(
    const std::shared_ptr<mission_daily_info>& in_record, const std::shared_ptr<ns_reward::reward_data>& in_reward) {
  return show_key_reward_take_confirm(in_record, in_reward, goods_enum::KEY_DUNGEON_VORUN_MAX_COUNT,
                                      ns_user::user_info_mgr::instance().key_dungeon_vorun());
}

bool mission_daily_info_mgr::show_key_raid_reward_take_confirm(const std::shared_ptr<mission_daily_info>& in_record,
                                                               const std::shared_ptr<ns_reward::reward_data>& in_reward) {
  return show_key_reward_take_confirm(in_record, in_reward, goods_enum::KEY_RAID_MAX_COUNT,
                                      ns_user::user_info_mgr::instance().key_raid());
}

// The text names the cap, the cut amount and the owned count, in that order. The return value is
// the popup's own and does not mean that a reward was taken; that happens only in the callback.
bool mission_daily_info_mgr::show_key_reward_take_confirm(const std::shared_ptr<mission_daily_info>& in_record,
                                                          const std::shared_ptr<ns_reward::reward_data>& in_reward,
                                                          std::int64_t in_cap, std::int64_t in_owned) {
  if (!in_record || !in_reward) return false;
  const util_mgr& u = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  std::string desc = lang.get_text("TAKE_CONFIRM_MAX");
  desc = lang_mgr::fill_placeholder(std::move(desc), 0, u.str_num(in_cap));
  desc = lang_mgr::fill_placeholder(std::move(desc), 1, u.str_num(in_reward->value()));
  desc = lang_mgr::fill_placeholder(std::move(desc), 2, u.str_num(in_owned));
  // Worked out now and captured by value, since the callback may run after in_reward's reference
  // is gone.
  const bool is_vorun =
      static_cast<goods_enum::goods_type>(in_reward->index()) == goods_enum::goods_type::KEY_DUNGEON_VORUN;
  // The record and the reward travel in the popup's list at positions 0 and 1, the order
  // on_key_reward_take unpacks; change both together.
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("MISSION_DAILY"), desc,
      [is_vorun](const obj_list& in_list) {
        if (is_vorun) {
          instance().onDungeonVorunRewardTake(in_list);
        } else {
          instance().onRaidRewardTake(in_list);
        }
      },
      u.make_obj_list(in_record, in_reward), nullptr, nullptr, lang.get_text("REWARD_TAKE"), true);
}

void mission_daily_info_mgr::onDungeonVorunRewardTake(const obj_list& in_list) { on_key_reward_take(in_list); }

void mission_daily_info_mgr::onRaidRewardTake(const obj_list& in_list) { on_key_reward_take(in_list); }

void mission_daily_info_mgr::on_key_reward_take(const obj_list& in_list) {
  if (!in_list || in_list->size() < 2) return;
  // The unpacked types must match what was packed, shared pointers to the record and to a
  // non-const reward; null is the fallback.
  const auto record = util_mgr::instance().unpack<std::shared_ptr<mission_daily_info>>(in_list, 0, nullptr);
  const auto offered = util_mgr::instance().unpack<std::shared_ptr<ns_reward::reward_data>>(in_list, 1, nullptr);
  if (!record || !offered) return;
  // The popup may outlive what it was opened for: a day's reset replaces the records, another
  // take or a purchase changes the stock. Only today's record, still takeable, takes, and only
  // what fits the cap now.
  if (get_item(record->index) != record || !is_take_enable(record.get())) return;
  const key_cap cap = key_cap_of(*offered);
  // The stock is read again, so the grant may be smaller than the offer: 2 keys offered at 8 of
  // 10, with 9 owned by now, leave 1. It never exceeds the offer, even if keys were spent
  // meanwhile.
  const std::int64_t fit = std::min(offered->value(), cap.cap - cap.owned);
  // A reward without a cap would also end here, as 0 - 0 leaves no room.
  if (fit <= 0) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str(str_take_error_max(cap.cap, cap.owned));
    return;
  }
  const ns_reward::reward_data reward(offered->type(), offered->index(), fit);
  take_reward_internal(record.get(), &reward);
}

bool mission_daily_info_mgr::reset_items() {
  // Emptied before the refresh is requested, so listeners find no records from the day before.
  data_.items.reset();
  save(false);
  mission_daily_mgr::instance().dispatch_refresh(mission_daily_enum::index::NONE);
  return true;
}

bool mission_daily_info_mgr::save(bool in_is_direct) const {
  return save_request::request(ns_save_data::save_data_enum::type::MISSION_DAILY,
                               ns_timer::timer_enum::type::SAVE_DELAY_MISSION_DAILY, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_mission::daily
