/*
 * Shows a trophy the player holds, with a button to raise its level. set_info stores the index
 * from the params and hands over to refresh, which looks up the row and the owned record again and
 * redraws the popup; a refresh event from trophy_mgr leads back to the same method, so the index
 * is the only trophy state kept here. The widgets have to be set before add_event, which
 * subscribes to the level-up button only if it is there.
 */
#include "src/features/trophy/ui/overview/trophy_overview_have.h"

#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/features/trophy/ui/overview/trophy_overview.h"

namespace ns_trophy::overview {

void trophy_overview_have::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_name_ = in_widgets.txt_name;
  desc_single_ = in_widgets.desc_single;
  desc_double_ = in_widgets.desc_double;
  txt_lv_max_ = in_widgets.txt_lv_max;
  btn_take_ = in_widgets.btn_take;
  btn_levelup_ = in_widgets.btn_levelup;
}

void trophy_overview_have::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, desc_single_.get(), "desc_single");
  u.check_null(TAG, desc_double_.get(), "desc_double");
  u.check_null(TAG, txt_lv_max_.get(), "txt_lv_max");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  u.set_visible_obj(btn_take_.get(), false);
  if (btn_levelup_) btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
  layout_refresh::dispatch_refresh();
}

bool trophy_overview_have::add_event() {
  // A false from the base ends the call before either handler is added; remove_event has the same
  // shape, so both subscriptions come and go together.
  if (!popup::add_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.add(this, &trophy_overview_have::onLevelupClick);
  trophy_mgr::instance().event_refresh.add(this, &trophy_overview_have::onTrophyRefresh);
  return true;
}

bool trophy_overview_have::remove_event() {
  if (!popup::remove_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.remove(this, &trophy_overview_have::onLevelupClick);
  trophy_mgr::instance().event_refresh.remove(this, &trophy_overview_have::onTrophyRefresh);
  return true;
}

bool trophy_overview_have::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  // Stored before refresh reads it, and kept even when refresh then refuses.
  trophy_index_ = p->trophy_index;
  return refresh();
}

bool trophy_overview_have::refresh() {
  trophy_mgr& mgr = trophy_mgr::instance();
  const auto row = mgr.get_data(trophy_index_);
  const auto owned = trophy_info_mgr_my::instance().get_item(trophy_index_);
  if (!row || !owned) return false;
  owned->refresh_stat(true);
  const util_mgr& u = util_mgr::instance();
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();

  trophy_overview::set_pic(img_pic_.get(), *row);
  if (txt_name_) {
    std::string name = row->name + " " + units.str_lv(owned->lv());
    // An empty cap string adds no brackets, so the name then ends with the level.
    if (const std::string cap = units.str_value_max(row->max_lv); !cap.empty()) name += "(" + cap + ")";
    txt_name_->set_text(name);
  }
  ns_ability::ui::show_lines_at(desc_single_.get(), desc_double_.get(), row.get(), owned->lv(), owned->is_lv_max());
  // The cap goes into the name line above, so the separate text stays hidden.
  u.set_visible_obj(txt_lv_max_.get(), false);
  set_btn_levelup(owned->count(), trophy_mgr::get_cost(owned.get()));
  return true;
}

void trophy_overview_have::set_btn_levelup(std::int64_t in_cards, std::int64_t in_cost) {
  btn_buy_continuity* btn = btn_levelup_.get();
  if (!btn) return;
  // A cost of 0 or less means there is nothing to buy. Otherwise 3 cards against a cost of 5 give
  // a red 3 before " / 5", while 5 against 5 stays uncoloured because the comparison is strict.
  if (in_cost <= 0) {
    btn->hide();
    return;
  }
  const util_mgr& u = util_mgr::instance();
  std::string held = u.str_num(in_cards);
  if (in_cards < in_cost) held = u.str_color(held, "#FF0000");
  btn->set_cost_text(held + " / " + u.str_num(in_cost));
  btn->show();
}

void trophy_overview_have::onTrophyRefresh(int in_trophy_index) {
  // -1 addresses every trophy; an event for another index is ignored.
  if (in_trophy_index == -1 || in_trophy_index == trophy_index_) refresh();
}

void trophy_overview_have::onLevelupClick() {
  btn_buy_continuity* btn = btn_levelup_.get();
  if (did_click() || !btn) return;
  // Only a refusal resets the button; after a success the hold can go on.
  if (!trophy_mgr::instance().do_levelup(trophy_index_, true, true)) btn->reset();
}

}  // namespace ns_trophy::overview
