#include "src/features/ranking/ui/ranking_pages.h"

#include <string>

#include "src/features/pvp/pvp_basic_connect_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_mgr.h"

namespace ns_ranking::manage {

namespace {

template <class Row>
std::vector<rank_entry> to_entries(const std::vector<Row>& in_rows) {
  std::vector<rank_entry> out;
  out.reserve(in_rows.size());
  for (const Row& r : in_rows) out.push_back(to_entry(r));
  return out;
}

void check_page(const char* in_tag, const page_widgets& in_w) {
  const util_mgr& u = util_mgr::instance();
  u.check_null(in_tag, in_w.rows, "list");
  u.check_null(in_tag, in_w.record, "my_record");
  u.check_null(in_tag, in_w.podium[0], "ranker_1st");
  u.check_null(in_tag, in_w.podium[1], "ranker_2nd");
  u.check_null(in_tag, in_w.podium[2], "ranker_3rd");
}

}  // namespace

rank_entry to_entry(const ranking_data_stage& in_row) {
  rank_entry e;
  e.uid = in_row.uid;
  e.name = in_row.name;
  e.rank = in_row.rank;
  e.hero_lv = in_row.team.hero_lv;
  e.desc = ns_stage::stage_mgr::instance().str_chapter_stage(in_row.chapter, in_row.stage);
  e.weapon_index = in_row.team.weapon_index;
  e.armor_index = in_row.team.armor_index;
  e.soldier[0] = in_row.team.soldier1;
  e.soldier[1] = in_row.team.soldier2;
  e.soldier[2] = in_row.team.soldier3;
  e.badge_index = in_row.team.badge_index;
  e.lv = in_row.lv;
  e.chapter = in_row.chapter;
  e.stage = in_row.stage;
  return e;
}

namespace {

// A PvP ranking row and a PvP record carry the same fields.
template <class PvpRow>
rank_entry pvp_entry(const PvpRow& in_row) {
  rank_entry e;
  e.uid = in_row.uid;
  e.name = in_row.name;
  e.rank = in_row.rank;
  e.hero_lv = in_row.hero_lv;
  e.desc = ns_pvp::pvp_mgr::instance().str_score(in_row.score);
  e.weapon_index = in_row.weapon_index;
  e.armor_index = in_row.armor_index;
  e.soldier[0] = static_cast<int>(in_row.soldier1);
  e.soldier[1] = static_cast<int>(in_row.soldier2);
  e.soldier[2] = static_cast<int>(in_row.soldier3);
  e.badge_index = static_cast<int>(in_row.badge_index);
  return e;
}

}  // namespace

rank_entry to_entry(const ns_pvp_basic::ranking_data_pvp_basic& in_row) { return pvp_entry(in_row); }

rank_entry to_entry(const ns_pvp::pvp_user_info& in_record) { return pvp_entry(in_record); }

// ---- part_stage ----

void part_stage::set_widgets(const page_widgets& in_widgets, engine::game_object* in_tab) {
  list_ = in_widgets.rows;
  record_ = in_widgets.record;
  for (int i = 0; i < 3; ++i) podium_[i] = in_widgets.podium[i];
  tab_ = in_tab;
  // A leader of the stage ranking is not opened yet.
  for (auto& r : podium_) {
    if (r) r->set_on_click([](const std::string&) { game_mgr::instance().show_coming_soon_popup(""); });
  }
}

rank_board part_stage::board() const {
  return rank_board{list_.get(), {podium_[0].get(), podium_[1].get(), podium_[2].get()}};
}

void part_stage::init() {
  check_page(TAG, {list_.get(), record_.get(), {podium_[0].get(), podium_[1].get(), podium_[2].get()}});
  part_base_ = std::make_unique<part_base<int>>();
  if (!tab_) return;
  const ns_stage::stage_mgr& stages = ns_stage::stage_mgr::instance();
  engine::ref<part_stage> self(this);
  for (int lv = 1; lv <= LV_COUNT; ++lv) {
    part_base_->add_tab(
        lv, &tab_->transform(), "item_lv_" + std::to_string(lv),
        [self, lv] {
          if (!self) return;
          ns_sound::sound_helper::instance().play_effect_btn_click();
          self->set_part(lv);
        },
        stages.str_lv(lv));
  }
}

bool part_stage::add_event() {
  if (!part_abstract::add_event()) return false;
  ranking_mgr& mgr = ranking_mgr::instance();
  mgr.event_ranking_refresh.add(this, &part_stage::onRankingRefresh);
  mgr.event_my_record_refresh.add(this, &part_stage::onMyRecordRefresh);
  if (list_) list_->event_first_item_changed.add(this, &part_stage::onListFirstItemChanged);
  return true;
}

bool part_stage::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ranking_mgr& mgr = ranking_mgr::instance();
  mgr.event_ranking_refresh.remove(this, &part_stage::onRankingRefresh);
  mgr.event_my_record_refresh.remove(this, &part_stage::onMyRecordRefresh);
  if (list_) list_->event_first_item_changed.remove(this, &part_stage::onListFirstItemChanged);
  return true;
}

bool part_stage::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    set_part(1);
  }
  return true;
}

bool part_stage::set_part(int in_lv) {
  if (!part_base_) return false;
  part_base_->set_type(in_lv, false);
  board().reset();
  ranking_connect_mgr& connect = ranking_connect_mgr::instance();
  connect.ranking_stage_get(in_lv, 1, true);
  connect.ranking_stage_my_record_get(in_lv);
  return true;
}

void part_stage::dispose() {
  remove_event();
  if (part_base_) part_base_->dispose();
  part_abstract::dispose();
}

void part_stage::onRankingRefresh(const std::vector<ranking_data_stage>* in_rows) {
  if (!in_rows || in_rows->empty() || in_rows->front().lv != current_lv()) return;
  board().show_page(to_entries(*in_rows));
}

void part_stage::onMyRecordRefresh(const ranking_data_stage* in_record) {
  if (!in_record || !record_ || in_record->lv != current_lv()) return;
  const rank_entry e = to_entry(*in_record);
  record_->set_info(&e);
}

void part_stage::onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first) {
  const int next = board().next_page_rank(in_first, in_last, in_is_move_to_first);
  if (next > 0) ranking_connect_mgr::instance().ranking_stage_get(current_lv(), next, false);
}

// ---- part_pvp_basic ----

void part_pvp_basic::set_widgets(const page_widgets& in_widgets) {
  list_ = in_widgets.rows;
  record_ = in_widgets.record;
  for (int i = 0; i < 3; ++i) podium_[i] = in_widgets.podium[i];
}

rank_board part_pvp_basic::board() const {
  return rank_board{list_.get(), {podium_[0].get(), podium_[1].get(), podium_[2].get()}};
}

void part_pvp_basic::init() {
  check_page(TAG, {list_.get(), record_.get(), {podium_[0].get(), podium_[1].get(), podium_[2].get()}});
}

bool part_pvp_basic::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.add(this, &part_pvp_basic::onMyInfoRefresh);
  ns_pvp_basic::pvp_basic_mgr::instance().event_ranking_refresh.add(this, &part_pvp_basic::onRankingRefresh);
  if (list_) list_->event_first_item_changed.add(this, &part_pvp_basic::onListFirstItemChanged);
  return true;
}

bool part_pvp_basic::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_pvp::pvp_mgr::instance().event_my_info_refresh.remove(this, &part_pvp_basic::onMyInfoRefresh);
  ns_pvp_basic::pvp_basic_mgr::instance().event_ranking_refresh.remove(this, &part_pvp_basic::onRankingRefresh);
  if (list_) list_->event_first_item_changed.remove(this, &part_pvp_basic::onListFirstItemChanged);
  return true;
}

bool part_pvp_basic::refresh(const obj_list&) {
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    board().reset();
    ns_pvp_basic::pvp_basic_connect_mgr& connect = ns_pvp_basic::pvp_basic_connect_mgr::instance();
    connect.ranking_get(1, true);
    connect.my_record_get();
  }
  refresh_my_info();
  return true;
}

bool part_pvp_basic::refresh_my_info() {
  if (!record_) return false;
  const rank_entry e = to_entry(ns_pvp_basic::pvp_basic_mgr::instance().my_info());
  return record_->set_info(&e);
}

void part_pvp_basic::onMyInfoRefresh(ns_scene::scene_enum::index in_scene) {
  if (in_scene == ns_scene::scene_enum::index::PVP_BASIC) refresh_my_info();
}

void part_pvp_basic::onRankingRefresh(std::shared_ptr<const std::vector<ns_pvp_basic::ranking_data_pvp_basic>> in_rows) {
  if (in_rows && !in_rows->empty()) board().show_page(to_entries(*in_rows));
}

void part_pvp_basic::onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first) {
  const int next = board().next_page_rank(in_first, in_last, in_is_move_to_first);
  if (next > 0) ns_pvp_basic::pvp_basic_connect_mgr::instance().ranking_get(next, false);
}

}  // namespace ns_ranking::manage
