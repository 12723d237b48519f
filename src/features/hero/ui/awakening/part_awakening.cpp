/*
 * Draws the awakening tab from the current hero's level and awakening count, and puts a
 * confirmation in front of the awakening itself. Hero and goods events share one path,
 * redraw_or_stale, which redraws an active tab and only clears did_refresh_ on an inactive one.
 * The stat rows are left to stat_list, which receives just the awakening count.
 */
#include "src/features/hero/ui/awakening/part_awakening.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_hero::manage::awakening {

void part_awakening::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, stat_list_.get(), "stat_list");
  u.check_null(TAG, btn_awakening_.get(), "btn_awakening");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  if (btn_awakening_) btn_awakening_->set_title(lang_mgr::instance().get_text("AWAKENING2"));
}

bool part_awakening::add_event() {
  if (!part_abstract::add_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.add(this, &part_awakening::onHeroRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_awakening::onGoodsRefresh);
  return true;
}

// Mirrors add_event: both subscriptions go together, and only when the base class agrees to the
// removal.
bool part_awakening::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_refresh.remove(this, &part_awakening::onHeroRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_awakening::onGoodsRefresh);
  return true;
}

std::string part_awakening::str_desc(int in_lv, int in_awakening) {
  const lang_mgr& lang = lang_mgr::instance();
  std::string out = lang.get_text("HERO_AWAKENING_DESC");
  const int need = ns_unit::hero::hero_mgr::instance().get_awakening_need_hero_lv(in_awakening);
  // The requirement line appears only strictly below the needed level. With need 200 and level 150
  // the text gets a second line filled with 200, then 150; at level 200 it is left out.
  if (in_lv < need) {
    const util_mgr& u = util_mgr::instance();
    out += "\n" + u.str_line(lang_mgr::fill_placeholders(lang.get_text("AWAKENING_LV_FAIL"),
                                                         {u.str_num(need), u.str_num(in_lv)}));
  }
  return out;
}

bool part_awakening::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  is_first_refresh_ = false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto hero = heroes.devo_info();
  // Without a hero did_refresh_ keeps its value, so the tab does not count as drawn.
  if (!hero) return false;
  did_refresh_ = true;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_desc_.get(), str_desc(hero->lv(), hero->awakening()), "");
  // At the maximum there is no next step to price or compare, so the method leaves before asking
  // for a cost or filling the rows.
  if (hero->is_awakening_max()) {
    if (btn_awakening_) btn_awakening_->hide();
    u.set_visible_obj(stat_list_.get(), false);
    return true;
  }
  if (btn_awakening_) {
    // Shown explicitly, because an earlier draw at the maximum may have hidden it.
    btn_awakening_->show();
    const auto cost = heroes.get_awakening_cost(hero->awakening());
    btn_awakening_->set_info(ns_goods::goods_enum::goods_type::HERO_STONE, cost.get(), false);
  }
  u.set_visible_obj(stat_list_.get(), true);
  if (stat_list_) stat_list_->set_info(hero->awakening());
  return true;
}

void part_awakening::onAwakeningClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("AWAKENING"), lang.get_text("AWAKENING_CONFIRM"),
      [](const obj_list&) { ns_unit::hero::hero_mgr::instance().awakening(); }, nullptr, nullptr, nullptr,
      lang.get_text("AWAKENING2"), true);
}

void part_awakening::redraw_or_stale() {
  if (game_obj().active_in_hierarchy() && enabled()) {
    // The null argument is fine here because refresh ignores its list.
    refresh(nullptr);
  } else {
    did_refresh_ = false;
  }
}

void part_awakening::onHeroRefresh(ns_unit::hero::hero_enum::index in_index) {
  (void)in_index;
  redraw_or_stale();
}

void part_awakening::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  (void)in_type;
  redraw_or_stale();
}

}  // namespace ns_hero::manage::awakening
