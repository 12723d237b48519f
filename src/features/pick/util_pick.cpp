/*
 * Carries a gacha draw from the request to the result popup. do_pick raises the drawing flag in
 * pick_mgr and lets the session's check call draw, which validates, builds the list and takes the
 * price; draw_after_ad comes in without a price. Both end in pick_internal, which grants and
 * counts. Once the flag is up, a failing step leaves through set_fail, which lowers it, so a new
 * early exit must do the same.
 */
#include "src/features/pick/util_pick.h"

#include <vector>

#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/pick/converter_pick_index_key_mgr.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_pick::util_pick {

namespace {

using kind = pick_enum::index;
using count_type = pick_enum::count_type;

bool has_key(kind in_index) {
  return converter_pick_index_key_mgr::instance().get_pick_key_index(in_index) != ns_pick_key::pick_key_enum::index::NONE;
}

// The shared exit of a failed draw: it lowers the drawing flag first, then tells the player. Only
// FAIL_UNKNOWN shows the notice here. The relogin is for failures from the payment on, when the
// local state may no longer match the server's.
result set_fail(result in_result, bool in_need_relogin) {
  pick_mgr::instance().set_pick_ing(false);
  if (in_result == result::FAIL_UNKNOWN) ns_notice::notice_mgr::instance().show_error_notice("");
  if (in_need_relogin) ns_network::session::instance().server_error(SERVER_ERROR_REASON);
  return in_result;
}

// The whole list at once: a list with an entry its owner would refuse is refused before anything
// is spent or granted.
bool can_grant(const pick_list& in_list) {
  auto* take = ns_reward::reward_mgr::instance().take_util();
  if (!take || in_list.rewards.empty()) return false;
  // Borrowed pointers: in_list keeps the items alive through can_take, so records must not outlive
  // this call.
  std::vector<const ns_reward::reward_data*> records;
  records.reserve(in_list.rewards.size());
  for (const auto& item : in_list.rewards) {
    if (!item || !item->is_valid()) return false;
    records.push_back(item.get());
  }
  return take->can_take(records);
}

// Paid and _FREE kinds share one counter, and it counts items, not draws: a counter at 40 becomes
// 50 after a draw of 10.
void add_pick_record(kind in_index, int in_count) {
  auto& record = ns_record::record_info_mgr::instance();
  switch (in_index) {
    case kind::SOLDIER:
    case kind::SOLDIER_FREE:
      record.set_pick_normal_soldier_count(record.pick_normal_soldier_count() + in_count);
      break;
    case kind::EQUIPMENT_WEAPON:
    case kind::EQUIPMENT_WEAPON_FREE:
      record.set_pick_normal_equipment_weapon_count(record.pick_normal_equipment_weapon_count() + in_count);
      break;
    case kind::EQUIPMENT_ACC:
    case kind::EQUIPMENT_ACC_FREE:
      record.set_pick_normal_equipment_acc_count(record.pick_normal_equipment_acc_count() + in_count);
      break;
    case kind::TROPHY:
    case kind::TROPHY_FREE:
      record.set_pick_normal_trophy_count(record.pick_normal_trophy_count() + in_count);
      break;
    default:
      break;
  }
}

void add_quest(kind in_index, int in_count) {
  using quest = ns_quest::quest_enum::index;
  // Kinds not named below, the _FREE ones among them, leave NONE and count for no quest.
  quest target = quest::NONE;
  if (in_index == kind::SOLDIER) target = quest::PICK_SOLDIER;
  if (in_index == kind::EQUIPMENT_WEAPON) target = quest::PICK_WEAPON;
  if (in_index == kind::TROPHY) target = quest::PICK_TROPHY;
  if (target != quest::NONE) ns_quest::quest_info_mgr::instance().add_count(target, in_count);
}

void add_mission(kind in_index, int in_count) {
  const int value = static_cast<int>(in_index);
  // Compares enum numbers, so the kinds from SOLDIER to TROPHY must stay together and in the
  // missions' order. Kinds outside the range still count for the daily mission below.
  if (value >= static_cast<int>(kind::SOLDIER) && value <= static_cast<int>(kind::TROPHY)) {
    // The repeatable pick missions follow the kinds' order from PICK_SOLDIER on.
    ns_mission::mission::mission_info_mgr::instance().update_value(
        static_cast<ns_mission::mission::mission_enum::index>(value + 2), in_count);
  }
  ns_mission::daily::mission_daily_info_mgr::instance().add_value(ns_mission::daily::mission_daily_enum::index::PICK,
                                                                   in_count);
}

// Grants the checked list in order, counts the draw, reports it, uploads and shows the result.
result pick_internal(kind in_index, int in_count, const pick_list& in_list) {
  if (in_index == kind::NONE || in_count < 1) return set_fail(result::FAIL_UNKNOWN, false);
  // Past the price: an empty list counts as a refused grant.
  if (in_list.rewards.empty()) return set_fail(result::FAIL_UNKNOWN, true);
  auto& rewards = ns_reward::reward_mgr::instance();
  for (const auto& item : in_list.rewards) {
    // Checked before the price was taken: a refusal here means an owner changed its mind, and
    // only the server's copy can settle what was granted.
    if (!item || !item->is_valid() || !rewards.take_using_data(item.get(), false, true)) {
      log_mgr::instance().log_error(TAG, "pick_internal : a checked entry was refused");
      return set_fail(result::FAIL_UNKNOWN, true);
    }
  }
  pick_mgr& picks = pick_mgr::instance();
  picks.set_pick_ing(false);
  add_pick_record(in_index, in_count);
  add_quest(in_index, in_count);
  add_mission(in_index, in_count);
  send_pick_logs(in_list);
  // The save comes after the grants and counters so that it holds both; without a save manager the
  // draw still goes on to its result.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(true);
  picks.show_result(in_index, in_list.rewards);
  picks.dispatch_pick_complete(in_index);
  return result::OK;
}

// The draw list of n items, checked whole and grantable; null when the draw cannot go on.
std::shared_ptr<pick_list> make_checked_list(kind in_index, int in_count) {
  auto list = make_pick_list(in_index, in_count);
  // A short list is refused while a longer one passes: 9 items for a count of 10 give null.
  if (!list || static_cast<int>(list->rewards.size()) < in_count || !can_grant(*list)) return nullptr;
  return list;
}

}  // namespace

std::string str_reason(pick_enum::index in_index, pick_enum::count_type in_count_type) {
  // Built from the enum numbers, so renumbering either enum changes the logged text: kind 3 with
  // count type 1 gives "pick i 3, t 1".
  return "pick i " + std::to_string(static_cast<int>(in_index)) + ", t " +
         std::to_string(static_cast<int>(in_count_type));
}

bool do_pick(pick_enum::index in_index, pick_enum::count_type in_count_type) {
  // Raised before the check is sent, so that draw, whenever it is called, lowers it afterwards.
  // The lambda copies both arguments because it can run after this function has returned. A true
  // answer tells only that the check went out; draw's own result is dropped here.
  pick_mgr::instance().set_pick_ing(true);
  const bool sent = ns_network::session::instance().check_exception(
      [in_index, in_count_type](const obj_list&) { draw(in_index, in_count_type); }, nullptr, false);
  // A check that was not sent has no answer to end the draw: the veil goes at once.
  if (!sent) pick_mgr::instance().set_pick_ing(false);
  return sent;
}

result draw(pick_enum::index in_index, pick_enum::count_type in_count_type) {
  pick_mgr& picks = pick_mgr::instance();
  if (in_index == kind::NONE || in_count_type == count_type::NONE) return set_fail(result::FAIL_UNKNOWN, false);
  // A kind with a pick key is drawn with the FREE count type alone.
  if (has_key(in_index) && in_count_type != count_type::FREE) return set_fail(result::FAIL_UNKNOWN, false);
  if (!picks.get_data(in_index)) return set_fail(result::FAIL_UNKNOWN, false);
  auto& goods = ns_goods::goods_mgr::instance();
  const auto cost = picks.get_cost(in_index, in_count_type);
  if (!cost || !goods.has_goods(cost.get(), true)) return set_fail(result::FAIL_GOODS, false);
  const int count = picks.get_pick_count(in_index, in_count_type);
  if (count <= 0) return set_fail(result::FAIL_UNKNOWN, false);
  // The list is made and checked before the price is taken, so a refusal here costs the player
  // nothing.
  const auto list = make_checked_list(in_index, count);
  if (!list) return set_fail(result::FAIL_UNKNOWN, false);
  // has_goods already accepted this cost, so a refusal here is unexpected and asks for a relogin.
  if (!goods.sub_goods(cost.get(), true, true, str_reason(in_index, in_count_type))) {
    return set_fail(result::FAIL_GOODS, true);
  }
  return pick_internal(in_index, count, *list);
}

result draw_after_ad(pick_enum::index in_index, int in_count) {
  // Returns directly rather than through set_fail, so a refused call shows no notice and leaves
  // the flag of a draw already under way untouched.
  if (in_index == kind::NONE || in_count <= 0 || has_key(in_index)) return result::FAIL_UNKNOWN;
  pick_mgr& picks = pick_mgr::instance();
  picks.set_pick_ing(true);
  if (!picks.get_data(in_index)) return set_fail(result::FAIL_UNKNOWN, false);
  const auto list = make_checked_list(in_index, in_count);
  if (!list) return set_fail(result::FAIL_UNKNOWN, false);
  return pick_internal(in_index, in_count, *list);
}

}  // namespace ns_pick::util_pick
