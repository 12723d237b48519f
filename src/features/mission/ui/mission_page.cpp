/*
 * Turns the mission table and the player's records into sorted rows and draws each row's texts
 * with its take button or progress. part_mission decides when to build, list makes the item_data
 * entries and item draws one of them. A take click goes to mission_info_mgr, while redraws arrive
 * separately through mission_mgr's event_refresh. Table rows and records are held by shared
 * pointers, so an item_data keeps both alive for as long as it exists.
 */
#include "src/features/mission/ui/mission_page.h"

#include <algorithm>

#include "src/features/mission/mission/local_data.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission/mission_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_mission::manage::mission {

using ns_mission::mission::mission_info_mgr;

// --- item ---

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_reward_.get(), "txt_reward");
  u.check_null(TAG, txt_lv_.get(), "txt_lv");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  u.check_null(TAG, progress_.get(), "progress");
  return true;
}

void item::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  txt_reward_ = in_widgets.txt_reward;
  txt_lv_ = in_widgets.txt_lv;
  btn_take_ = in_widgets.take;
  progress_ = in_widgets.progress;
}

bool item::refresh() {
  if (!data() || !data()->mission_data || !data()->mission_info) return false;
  const ns_mission::mission::mission_data& row = *data()->mission_data;
  const ns_mission::mission::mission_info& record = *data()->mission_info;
  const std::shared_ptr<ns_reward::reward_data> all = mission_info_mgr::make_reward_data(&row, &record);
  // make_reward_data may give null, and then the table row's own reward is drawn. The shared
  // pointer stays in scope to the end of the method because reward may point into it.
  const ns_reward::reward_data* reward = all ? all.get() : &row.reward_data();
  set_title(ns_mission::mission::mission_mgr::instance().str_desc(&row, &record));
  set_reward(reward);
  set_lv(record.level_);
  set_state(row, record, reward);
  return true;
}

void item::set_title(const std::string& in_title) { util_mgr::instance().set_text(txt_title_.get(), in_title, ""); }

void item::set_reward(const ns_reward::reward_data* in_reward) {
  util_mgr::instance().set_text(txt_reward_.get(), ns_reward::reward_mgr::instance().str_reward(in_reward, true), "");
}

void item::set_lv(int in_level) {
  engine::ui::text* txt = txt_lv_.get();
  if (!txt) return;
  const util_mgr& u = util_mgr::instance();
  if (in_level < 1) {
    u.set_visible_obj(txt, false);
    return;
  }
  txt->set_text(ns_unit::unit_mgr::instance().str_lv(in_level));
  // Shown again explicitly, because an earlier refresh with a level below 1 may have hidden this
  // same text.
  u.set_visible_obj(txt, true);
}

bool item::set_state(const ns_mission::mission::mission_data& in_row, const ns_mission::mission::mission_info& in_record,
                     const ns_reward::reward_data* in_reward) {
  btn_take* take = btn_take_.get();
  mission_progress* progress = progress_.get();
  if (!take || !progress || !data()) return false;
  const util_mgr& u = util_mgr::instance();
  // Reaching the goal counts as complete: with a goal of 10, a progress of 9 shows "9 / 10" and a
  // progress of 10 brings up the take button. Each branch sets the visibility of both widgets, so
  // nothing remains from the row's previous state.
  if (in_record.progress_value_ < in_row.complete_value()) {
    u.set_visible_obj(take, false);
    u.set_visible_obj(progress, true);
    u.set_alpha_ui(progress, 1.0f, true);
    progress->set_info(in_record.progress_value_, in_row.complete_value());
    return true;
  }
  u.set_visible_obj(progress, false);
  // refresh passes a non-null reward thanks to its fallback; a direct call with null leaves both
  // the button and the progress hidden.
  u.set_visible_obj(take, in_reward != nullptr);
  if (in_reward) {
    take->set_img(in_reward);
    take->set_text(in_reward);
  }
  return true;
}

void item::onTakeClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The handler redraws nothing itself; the list is rebuilt when mission_mgr raises event_refresh.
  mission_info_mgr::instance().take_reward(data()->mission_data.get(), data()->mission_info.get());
}

// --- list ---

std::vector<sort_data> list::make_data_list() {
  std::vector<sort_data> entries;
  const ns_mission::mission::local_data& table = ns_mission::mission::local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys) return entries;
  mission_info_mgr& store = mission_info_mgr::instance();
  for (int k : *keys) {
    // Negative indexes and indexes without a table row are left out, so every entry has a non-null
    // data pointer.
    if (k < 0) continue;
    row_ptr row = table.get_data_using_index(k);
    if (!row) continue;
    entries.push_back({row, store.get_item(row->index(), true)});
  }
  // A row goes ahead only if it has a completion ready and the other has none. Two ready rows
  // count as equal whatever their numbers, and the stable sort then keeps the table's order. Rows
  // A, B, C, D with 0, 2, 0, 1 completions come out as B, D, A, C.
  std::stable_sort(entries.begin(), entries.end(), [&store](const sort_data& a, const sort_data& b) {
    return store.get_complete_count(a.info.get()) >= 1 && store.get_complete_count(b.info.get()) < 1;
  });
  return entries;
}

bool list::make_items() {
  if (!data_items()) return false;
  // The old rows are recycled before the entries are made, so an empty table returns false with
  // the previous rows already gone.
  RecycleAll();
  const std::vector<sort_data> entries = make_data_list();
  if (entries.empty()) return false;
  for (const sort_data& e : entries) AddDataItem(std::make_shared<item_data>(e.data, e.info));
  ViewUpdate(true);
  return true;
}

// --- page ---

void part_mission::init() { util_mgr::instance().check_null(TAG, list_.get(), "list"); }

bool part_mission::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.add(this, &part_mission::onRefresh);
  return true;
}

bool part_mission::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.remove(this, &part_mission::onRefresh);
  return true;
}

bool part_mission::refresh(const obj_list&) {
  // While did_refresh_ is set the call ends here, so coming back to a page that is still current
  // does not rebuild its list. onRefresh clears the flag for a hidden page.
  if (did_refresh_) return false;
  did_refresh_ = true;
  is_first_refresh_ = false;
  make_list();
  return true;
}

bool part_mission::make_list() {
  list* rows = list_.get();
  return rows && rows->make_items();
}

void part_mission::onRefresh(index) {
  // A hidden page only clears the flag and leaves the work to its next refresh. A showing page
  // calls make_list directly, because refresh would return early while did_refresh_ is still set.
  if (!is_active_and_enabled()) {
    did_refresh_ = false;
    return;
  }
  make_list();
}

}  // namespace ns_mission::manage::mission
