/*
 * Shows one growth line with its level and pending points, and turns the plus and minus buttons
 * into requests. A press dispatches +1 or -1 through hero_mgr and leaves the record's pending
 * count untouched; the new count appears when the owner updates the record and refreshes the cell.
 * The attack line also moves the DEVO_GROW_ATK quest guide along.
 */
#include "src/features/hero/ui/growth/item.h"

#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/ui/quest_obj.h"

namespace ns_hero::manage::growth {

namespace {

using growth_index = ns_unit::hero::hero_enum::growth_index;

// A negative level counts as 0, so the text and the maximum check start from the same base.
std::int64_t level_of(growth_index in_index) {
  const std::int64_t lv = ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(in_index);
  return lv < 0 ? 0 : lv;
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_sub_.get(), "btn_sub");
  u.check_null(TAG, btn_add_.get(), "btn_add");
  // Each subscription made here is taken off again in dispose, so the two must stay matched.
  if (btn_sub_) btn_sub_->event_touch.add(this, &item::onSubClick);
  if (btn_add_) btn_add_->event_touch.add(this, &item::onAddClick);
  return true;
}

void item::dispose() {
  if (btn_sub_) btn_sub_->event_touch.remove(this, &item::onSubClick);
  if (btn_add_) btn_add_->event_touch.remove(this, &item::onAddClick);
}

bool item::refresh() {
  if (!data()) return false;
  const auto row = ns_unit::hero::hero_mgr::instance().get_growth_data(data()->growth_index());
  if (!row) return false;
  set_desc(*row, level_of(data()->growth_index()), data()->use_stat_point(), row->max_lv());
  // The attack growth guide points at the attack row.
  using quest = ns_quest::quest_enum;
  const bool is_attack = data()->growth_index() == ns_unit::hero::hero_enum::growth_index::ATTACK;
  // Set on every refresh, with NONE for the other lines, so a cell reused for another line does
  // not keep the attack step.
  ns_quest::quest_obj::ensure(game_obj(), quest::index::DEVO_GROW_ATK)
      ->set_step(quest::index::DEVO_GROW_ATK, is_attack ? quest::step::DEVO_GROW_ATK_ITEM : quest::step::NONE);
  return true;
}

void item::set_desc(const ns_unit::hero::hero_growth_data& in_row, std::int64_t in_lv, std::int64_t in_use_stat_point,
                    int in_max_lv) {
  util_mgr::instance().set_text(txt_desc_.get(), str_desc(in_row, in_lv, in_use_stat_point, in_max_lv), "");
}

// The first line is name and level; with points pending, level 10 and 3 points show as 13 in
// COLOR_PENDING. The maximum goes in brackets on a second line. HP and DODGE add a PVP_ONLY note,
// which follows the maximum on that line, or takes the second line itself when in_max_lv is below
// 1.
std::string item::str_desc(const ns_unit::hero::hero_growth_data& in_row, std::int64_t in_lv,
                           std::int64_t in_use_stat_point, int in_max_lv) {
  const util_mgr& u = util_mgr::instance();
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  const std::string str_lv = in_use_stat_point > 0 ? u.str_color(units.str_lv(in_lv + in_use_stat_point), COLOR_PENDING)
                                                   : units.str_lv(in_lv);
  std::string text = lang_mgr::fill_placeholders("{0} {1}", {in_row.name(), str_lv});
  std::string suffix;
  if (in_row.index() == growth_index::HP || in_row.index() == growth_index::DODGE) {
    suffix = lang_mgr::fill_placeholders("({0})", {lang_mgr::instance().get_text("PVP_ONLY")});
  }
  if (in_max_lv >= 1) {
    text = lang_mgr::fill_placeholders("{0}\n({1})", {text, units.str_lv_max(in_max_lv)});
    if (!suffix.empty()) text = lang_mgr::fill_placeholders("{0}{1}", {text, suffix});
  } else if (!suffix.empty()) {
    text = lang_mgr::fill_placeholders("{0}\n{1}", {text, suffix});
  }
  return text;
}

void item::onAddClick() {
  // is_max_lv counts pending points too, so the plus button stops asking once the points on screen
  // already fill the line.
  if (!data() || game_info_mgr::instance().is_scrolling() || is_max_lv()) return;
  ns_unit::hero::hero_mgr::instance().dispatch_growth_lv_select(data()->growth_index(), 1);
  // data() is tested again because listeners of the dispatch run in between and may have changed
  // the cell.
  if (data() && data()->growth_index() == growth_index::ATTACK) {
    ns_quest::quest_info_mgr::instance().set_step(ns_quest::quest_enum::index::DEVO_GROW_ATK,
                                                  ns_quest::quest_enum::step::DEVO_GROW_ATK_CONFIRM);
  }
}

void item::onSubClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  // Only pending points can be taken back; at 0 the minus button asks for nothing, so applied
  // levels are not lowered from here.
  if (data()->use_stat_point() > 0) {
    ns_unit::hero::hero_mgr::instance().dispatch_growth_lv_select(data()->growth_index(), -1);
  }
}

bool item::is_max_lv() const {
  if (!data()) return false;
  const auto row = ns_unit::hero::hero_mgr::instance().get_growth_data(data()->growth_index());
  // A missing row or a maximum of 0 or less means no limit, so the plus button stays usable.
  if (!row || row->max_lv() <= 0) return false;
  // With a maximum of 100, level 98 and 2 pending points give 100 and count as full, while 1
  // pending point gives 99 and does not.
  return level_of(data()->growth_index()) + data()->use_stat_point() >= row->max_lv();
}

}  // namespace ns_hero::manage::growth
