/*
 * Fills one level-up row from the table row and the player's level of its line, and turns button
 * presses into purchases. A refresh looks both up once and passes them to the setters for picture,
 * title, cost and description, so these agree on one level. A press goes to hero_mgr, and its
 * result decides whether the buy-to-the-limit button appears. That button lives on a timer which a
 * further successful purchase restarts. Widgets are held as refs and tested before direct use, so
 * a row with a missing widget still works in part.
 */
#include "src/features/hero/ui/levelup/item.h"

#include <memory>

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/features/quest/ui/quest_obj.h"

namespace ns_hero::manage::levelup {

namespace {

using levelup_index = ns_unit::hero::hero_enum::levelup_index;
using number = lib_infinity_number::infinity_number;
using goods = ns_goods::goods_enum::goods_type;

ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }

// The player's level of the line and whether it is at its maximum (0 and false without entry).
std::pair<std::int64_t, bool> level_of(levelup_index in_index) {
  const auto info = ns_unit::hero::hero_levelup_info_mgr_my::instance().get_item(in_index);
  return info ? std::pair{info->lv(), info->is_lv_max()} : std::pair{std::int64_t{0}, false};
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  // These checks do not make init fail; a missing widget is passed over here and in the methods
  // below.
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  u.check_null(TAG, btn_levelup_max_.get(), "btn_levelup_max");
  if (btn_levelup_) {
    btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
    // Must be matched by the removal in dispose with the same object and method.
    btn_levelup_->event_touch.add(this, &item::onLevelupClick);
  }
  if (btn_levelup_max_) btn_levelup_max_->hide();
  return true;
}

void item::dispose() {
  if (btn_levelup_) btn_levelup_->event_touch.remove(this, &item::onLevelupClick);
}

// Both early exits come before a widget is touched, so a row without data or table entry keeps
// what it showed before.
bool item::refresh() {
  if (!data()) return false;
  const auto row = heroes().get_levelup_data(data()->levelup_index());
  if (!row) return false;
  const auto [lv, is_lv_max] = level_of(data()->levelup_index());
  set_pic(data()->levelup_index());
  set_title(*row, lv);
  set_cost(*row, lv, is_lv_max);
  set_desc(*row, lv, is_lv_max);
  // The attack level-up guide points at the attack row.
  using quest = ns_quest::quest_enum;
  const bool is_attack = data()->levelup_index() == ns_unit::hero::hero_enum::levelup_index::ATTACK;
  // The other lines set NONE explicitly, because a recycled row may have stood for the attack line
  // before and would otherwise keep its guide step.
  ns_quest::quest_obj::ensure(game_obj(), quest::index::DEVO_LEVELUP_ATK)
      ->set_step(quest::index::DEVO_LEVELUP_ATK, is_attack ? quest::step::DEVO_LEVELUP_ATK_ITEM : quest::step::NONE);
  return true;
}

bool item::set_pic(item_data::levelup_index_t in_index) {
  const auto sprite = heroes().get_levelup_pic(in_index);
  if (!sprite || !img_pic_) return false;
  img_pic_->set_sprite(sprite);
  return true;
}

void item::set_title(const row_t& in_row, std::int64_t in_lv) {
  util_mgr::instance().set_text(txt_title_.get(),
                                lang_mgr::fill_placeholders("<{0}> {1}", {in_row.name(), ns_unit::unit_mgr::instance().str_lv(in_lv)}), "");
}

void item::set_cost(const row_t& in_row, std::int64_t in_lv, bool in_is_lv_max) {
  btn_buy_continuity* btn = btn_levelup_.get();
  if (!btn) return;
  // A line at its maximum and a line without a cost end the same way, with the button hidden.
  const auto cost = in_is_lv_max ? nullptr : heroes().get_levelup_cost(in_row.index(), in_lv);
  if (!cost) {
    btn->hide();
    return;
  }
  btn->set_interactable(ns_goods::goods_mgr::instance().has_goods(cost.get(), false));
  const auto type = static_cast<goods>(cost->index());
  // A cost carries its amount either as a big number or as a plain value, and the matching
  // set_info overload must be chosen.
  if (cost->has_value_infinity()) {
    btn->set_info(type, cost->value_infinity(), false);
  } else {
    btn->set_info(type, cost->value(), false);
  }
  // Needed since an earlier refresh of this row may have hidden the button.
  btn->show();
}

void item::set_desc(const row_t& in_row, std::int64_t in_lv, bool in_is_lv_max) {
  util_mgr::instance().set_text(txt_desc_.get(), str_desc(&in_row, in_lv, in_is_lv_max), "");
}

// Works on the current level and the one above it and formats both with their difference. Example:
// if level 0 has no ability data and level 1 gives 5, the row shows 0, 5 and a gain of 5; on the
// HP line it shows 200, 205 and still 5, as both sides are lifted alike.
std::string item::str_desc(const row_t* in_row, std::int64_t in_lv, bool in_is_lv_max) {
  if (in_lv < 0 || !in_row || !in_row->ability_data() || !in_row->ability_data()->ability_stat_data()) return "";
  const auto& base = *in_row->ability_data();
  const bool is_hp = in_row->index() == levelup_index::HP;
  const bool is_big = in_row->index() == levelup_index::ATTACK || is_hp;
  const auto next = heroes().calc_ability(&base, in_lv + 1, is_big);
  if (!next) return "";
  auto current = heroes().calc_ability(&base, in_lv, is_big);
  if (!current) {
    current = std::make_shared<ns_ability::ability_stat_data>(*base.ability_stat_data());
    current->set_ratio(0.0f);
    if (is_big) current->set_ratio_infinity(std::make_shared<number>());
  }
  if (is_hp) {
    // The HP line shows the hero's PvP base of 200 on top.
    if (!current->ratio_infinity() || !next->ratio_infinity()) return "";
    auto lift = [](const ns_ability::ability_stat_data& in_data) {
      // Adds to a copy of the number and sets that copy as the new ratio.
      auto lifted = std::make_shared<number>(*in_data.ratio_infinity());
      lifted->add(200, true);
      return lifted;
    };
    current->set_ratio_infinity(lift(*current));
    next->set_ratio_infinity(lift(*next));
  }
  const util_mgr& u = util_mgr::instance();
  std::string str_current, str_next, str_diff;
  // The percent test comes first, so a percent stat is read from the plain ratio even on a line
  // that counts as big.
  if (ns_ability::ability_mgr::instance().is_percent_ratio(base.ability_stat_data()->index())) {
    str_current = u.str_percent(current->ratio(), true);
    str_next = u.str_percent(next->ratio(), true);
    str_diff = u.str_percent(next->ratio() - current->ratio(), true);
  } else if (is_big) {
    if (!current->ratio_infinity() || !next->ratio_infinity()) return "";
    str_current = current->ratio_infinity()->ToString();
    str_next = next->ratio_infinity()->ToString();
    // sub changes its object, so the difference is taken on a copy of the next value.
    number diff(*next->ratio_infinity());
    diff.sub(*current->ratio_infinity(), false, true);
    str_diff = diff.ToString();
  } else {
    str_current = u.str_num(current->ratio());
    str_next = u.str_num(next->ratio());
    str_diff = u.str_num(next->ratio() - current->ratio());
  }
  // Without a maximum of at least 1 this part is empty, but the line break before it stays in the
  // text.
  const std::string str_max = in_row->max_lv() < 1 ? "" : ns_unit::unit_mgr::instance().str_lv_max(in_row->max_lv());
  const lang_mgr& lang = lang_mgr::instance();
  const std::string name = is_hp ? lang_mgr::fill_placeholders("{0}({1})", {in_row->name(), lang.get_text("PVP_ONLY")}) : in_row->name();
  if (in_is_lv_max) return lang_mgr::fill_placeholders("{0}({1})\n{2}\n{3}", {name, lang.get_text("MAXIMUM"), str_current, str_max});
  return lang_mgr::fill_placeholders("{0}\n{1}->{2}(+{3})\n{4}", {name, str_current, str_next, str_diff, str_max});
}

void item::onLevelupClick() {
  // Presses while a list is scrolling are dropped, so a drag that starts on the button does not
  // buy.
  if (!btn_levelup_ || !data() || game_info_mgr::instance().is_scrolling()) return;
  if (heroes().do_levelup(data()->levelup_index())) {
    set_visible_btn_levelup_max(true);
  } else {
    btn_levelup_->reset();
    set_visible_btn_levelup_max(false);
  }
}

void item::onLevelupMaxClick() {
  if (!btn_levelup_max_ || !data() || game_info_mgr::instance().is_scrolling()) return;
  // The level-up button is reset before the bulk purchase, whether or not that purchase succeeds.
  if (btn_levelup_) btn_levelup_->reset();
  if (heroes().do_levelup_max(data()->levelup_index())) set_visible_btn_levelup_max(true);
}

bool item::set_visible_btn_levelup_max(bool in_is_visible) {
  // A request to show falls through to hiding when set_levelup_max finds nothing more to buy.
  if (in_is_visible && set_levelup_max()) {
    if (btn_levelup_max_) btn_levelup_max_->show();
    // The old timer must go first. After purchases at 0 and 0.8 seconds it would hide the button
    // at 1.0; restarted, the button stays until 1.8.
    stop_routine(hide_routine_);
    hide_routine_ = start_routine(hide_btn_levelup_max());
    return true;
  }
  if (btn_levelup_max_) btn_levelup_max_->hide();
  return false;
}

bool item::set_levelup_max() {
  if (!data() || !btn_levelup_max_) return false;
  // Starts at -1 so that a level left unset fails the comparison below. With the current level 12
  // and a reachable level 20 the title becomes +8.
  std::int64_t out_lv = -1;
  number zero;
  ns_reward::reward_data cost(ns_reward::reward_enum::type::GOODS, 0, &zero);
  if (!heroes().get_levelup_max_info(data()->levelup_index(), out_lv, &cost)) return false;
  const std::int64_t current = heroes().get_levelup_lv(data()->levelup_index());
  if (out_lv <= current) return false;
  btn_levelup_max_->set_info(&cost);
  btn_levelup_max_->set_title("+" + util_mgr::instance().str_num(out_lv - current));
  return true;
}

engine::routine item::hide_btn_levelup_max() {
  // Unscaled time keeps the second real when the game's time scale changes. The button is tested
  // again after the wait, as it may be gone by then.
  co_await engine::wait_seconds_unscaled{LEVELUP_MAX_SEC};
  if (btn_levelup_max_) btn_levelup_max_->hide();
}

}  // namespace ns_hero::manage::levelup
