/*
 * Builds the daily list by joining table rows with the player's records, and draws each row's
 * state. The records fix the order when the list is built, but an item carries only its table row
 * and looks its record up again when drawn, so its state can be newer than its position. A refresh
 * event rebuilds a visible page at once; a hidden one is only marked stale and rebuilt by its next
 * refresh.
 */
#include "src/features/mission/ui/daily_page.h"

#include <algorithm>

#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_mission::manage::daily {

using ns_mission::daily::mission_daily_info_mgr;

int sort_rank(const sort_data& in_entry) {
  if (mission_daily_info_mgr::is_take_enable(in_entry.info.get())) return 0;
  // This test has to precede the last line, which reads through the record.
  if (!in_entry.info) return 1;
  return in_entry.info->is_receive_reward ? 3 : 2;
}

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  u.check_null(TAG, progress_.get(), "progress");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_reward_ = in_widgets.txt_reward;
  btn_take_ = in_widgets.take;
  progress_ = in_widgets.progress;
}

index item::mission_index() const {
  // NONE stands in for missing data or a missing row, so callers get a value without testing the
  // row themselves.
  return data() && data()->mission_daily_data ? data()->mission_daily_data->index() : index::NONE;
}

bool item::refresh() {
  if (!data() || !data()->mission_daily_data) return false;
  const ns_mission::daily::mission_daily_data& row = *data()->mission_daily_data;
  set_title(row.name());
  set_reward(row.reward_data());
  set_state(row);
  return true;
}

void item::set_title(const std::string& in_title) { util_mgr::instance().set_text(txt_title_.get(), in_title, ""); }

void item::set_reward(const ns_reward::reward_data& in_reward) {
  const util_mgr& u = util_mgr::instance();
  std::string text = ns_reward::reward_mgr::instance().str_reward(&in_reward, true);
  using goods = ns_goods::goods_enum;
  if (in_reward.type() == ns_reward::reward_enum::type::GOODS) {
    // Zero means no cap to name; goods other than the two keys below keep it and show the plain
    // reward text.
    std::int64_t cap = 0;
    if (in_reward.index() == static_cast<int>(goods::goods_type::KEY_DUNGEON_VORUN)) cap = goods::KEY_DUNGEON_VORUN_MAX_COUNT;
    if (in_reward.index() == static_cast<int>(goods::goods_type::KEY_RAID)) cap = goods::KEY_RAID_MAX_COUNT;
    if (cap > 0) {
      text += "(" + lang_mgr::fill_placeholder(lang_mgr::instance().get_text("MAX_COUNT_SAVE"), 0, u.str_num(cap)) + ")";
    }
  }
  u.set_text(txt_reward_.get(), text, "");
}

bool item::set_state(const ns_mission::daily::mission_daily_data& in_row) {
  btn_take* take = btn_take_.get();
  mission_progress* progress = progress_.get();
  if (!take || !progress) return false;
  const util_mgr& u = util_mgr::instance();
  const record_ptr record = mission_daily_info_mgr::instance().get_item(in_row.index());
  // Tested before the progress, because a taken mission can still stand at its goal and would
  // otherwise offer the button again.
  if (record && record->is_receive_reward) {
    u.set_visible_obj(take, false);
    u.set_visible_obj(progress, true);
    u.set_alpha_ui(progress, 0.5f, true);
    progress->set_receive();
    return true;
  }
  // A mission without a record counts as 0, so a goal of 5 shows as 0 of 5.
  const int current = record ? record->progress_value : 0;
  if (current < in_row.complete_value()) {
    u.set_visible_obj(take, false);
    u.set_visible_obj(progress, true);
    // Opacity is set back to full because the same widget may have been left at half by a taken
    // mission.
    u.set_alpha_ui(progress, 1.0f, true);
    progress->set_info(current, in_row.complete_value());
    return true;
  }
  // Reached only with the goal met and the reward untaken, for example 5 of 5.
  u.set_visible_obj(take, true);
  take->set_img(&in_row.reward_data());
  take->set_text(&in_row.reward_data());
  u.set_visible_obj(progress, false);
  return true;
}

void item::onTakeClick() {
  // Clicks during a scroll are dropped, so dragging the list does not take a reward by accident.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  mission_daily_info_mgr::instance().take_reward(mission_index());
}

// --- list ---

std::vector<sort_data> list::make_data_list() {
  std::vector<sort_data> entries;
  const ns_mission::daily::local_data& table = ns_mission::daily::local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys) return entries;
  const mission_daily_info_mgr& store = mission_daily_info_mgr::instance();
  for (int k : *keys) {
    if (k < 0) continue;
    row_ptr row = table.get_data_using_index(k);
    if (!row) continue;
    // A missing record is stored as null, which sort_rank places as not reported.
    entries.push_back({row, store.get_item(row->index())});
  }
  // The stable sort keeps table order within a rank: rows A, B, C, D with ranks 2, 0, 3, 0 come
  // out as B, D, A, C.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const sort_data& a, const sort_data& b) { return sort_rank(a) < sort_rank(b); });
  return entries;
}

bool list::make_items() {
  if (!data_items()) return false;
  // Old rows go before the new list is checked, so an empty table leaves a blank list and not
  // stale rows.
  RecycleAll();
  const std::vector<sort_data> entries = make_data_list();
  if (entries.empty()) return false;
  for (const sort_data& e : entries) AddDataItem(std::make_shared<item_data>(e.data));
  ViewUpdate(true);
  return true;
}

// --- page ---

void part_mission_daily::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  // The help line stays hidden until onResetTimeRefresh has a time to show.
  u.set_visible_obj(txt_help_.get(), false);
}

bool part_mission_daily::add_event() {
  // When the base returns false the handlers are left as they are; remove_event follows the same
  // pattern and must name the same pairs.
  if (!part_abstract::add_event()) return false;
  ns_mission::daily::mission_daily_mgr& mgr = ns_mission::daily::mission_daily_mgr::instance();
  mgr.event_refresh.add(this, &part_mission_daily::onRefresh);
  mgr.event_reset_time_refresh.add(this, &part_mission_daily::onResetTimeRefresh);
  return true;
}

bool part_mission_daily::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_mission::daily::mission_daily_mgr& mgr = ns_mission::daily::mission_daily_mgr::instance();
  mgr.event_refresh.remove(this, &part_mission_daily::onRefresh);
  mgr.event_reset_time_refresh.remove(this, &part_mission_daily::onResetTimeRefresh);
  return true;
}

bool part_mission_daily::refresh(const obj_list&) {
  if (did_refresh_) return false;
  did_refresh_ = true;
  make_list();
  // The list is drawn from local records before the server is asked, so the page does not wait for
  // a reply. The flag is cleared before the request, so a refresh arriving during it cannot send a
  // second one.
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    ns_mission::daily::mission_daily_connect_mgr::instance().refresh();
  }
  return true;
}

bool part_mission_daily::make_list() {
  list* rows = list_.get();
  return rows && rows->make_items();
}

void part_mission_daily::onRefresh(index) {
  // A hidden page only drops its drawn mark; without this, refresh would return early and show the
  // old list.
  if (!is_active_and_enabled()) {
    did_refresh_ = false;
    return;
  }
  make_list();
}

void part_mission_daily::onResetTimeRefresh(float in_remain_sec) {
  engine::ui::text* txt = txt_help_.get();
  if (!is_active_and_enabled() || !txt) return;
  const util_mgr& u = util_mgr::instance();
  // At 0.9 seconds the line is hidden; from 1.0 on it shows whole seconds with the fraction cut,
  // so 59.8 is passed on as 59.
  if (in_remain_sec < 1.0f) {
    u.set_visible_obj(txt, false);
    return;
  }
  const std::string time = ns_time::time_mgr::instance().time_to_str_num2_brief(static_cast<int>(in_remain_sec));
  txt->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("AD_RESET_HELP"), 0, time));
  u.set_visible_obj(txt, true);
}

}  // namespace ns_mission::manage::daily
