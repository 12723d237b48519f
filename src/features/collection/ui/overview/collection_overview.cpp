/*
 * Shows one collection and keeps only its index between draws; the level, copies and cost are read
 * again from the managers on each refresh. set_info stores the index and makes the first draw, and
 * event_refresh leads to the later ones through onCollectionRefresh. A level-up click only passes
 * the request to collection_mgr and draws nothing itself. Widgets are tested before direct use, so
 * a template without one of them still shows the rest.
 */
#include "src/features/collection/ui/overview/collection_overview.h"

#include <algorithm>

#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"

namespace ns_collection::overview {

void collection_overview::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_name_ = in_widgets.txt_name;
  desc_single_ = in_widgets.desc_single;
  desc_double_ = in_widgets.desc_double;
  btn_take_ = in_widgets.btn_take;
  btn_levelup_ = in_widgets.btn_levelup;
}

void collection_overview::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_name_.get(), "txt_name");
  u.check_null(TAG, desc_single_.get(), "desc_single");
  u.check_null(TAG, desc_double_.get(), "desc_double");
  u.check_null(TAG, btn_take_.get(), "btn_take");
  u.check_null(TAG, btn_levelup_.get(), "btn_levelup");
  u.set_visible_obj(btn_take_.get(), false);
  if (btn_levelup_) btn_levelup_->set_title(lang_mgr::instance().get_text("LEVELUP"));
}

bool collection_overview::add_event() {
  // The base answer guards the subscriptions: on false nothing is added here. remove_event follows
  // the same pattern, so both handlers come and go together with the base's own.
  if (!popup::add_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.add(this, &collection_overview::onLevelupClick);
  collection_mgr::instance().event_refresh.add(this, &collection_overview::onCollectionRefresh);
  return true;
}

bool collection_overview::remove_event() {
  if (!popup::remove_event()) return false;
  if (btn_levelup_) btn_levelup_->event_touch.remove(this, &collection_overview::onLevelupClick);
  collection_mgr::instance().event_refresh.remove(this, &collection_overview::onCollectionRefresh);
  return true;
}

bool collection_overview::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  collection_index_ = p->collection_index;
  return refresh();
}

bool collection_overview::refresh() {
  collection_mgr& mgr = collection_mgr::instance();
  const auto row = mgr.get_data(collection_index_);
  if (!row) return false;
  const auto held = collection_info_mgr_my::instance().get_item(collection_index_);
  // A collection that is not held is drawn as level 0 with 0 copies and below the cap.
  const int lv = held ? held->lv() : 0;
  const std::int64_t count = held ? held->count() : 0;
  const bool is_max = held && held->is_lv_max();
  const util_mgr& u = util_mgr::instance();

  if (engine::ui::image* img = img_pic_.get()) {
    if (const auto sprite = mgr.get_pic(row.get())) {
      img->set_sprite(sprite);
      img->set_native_size();
      u.set_visible_obj(img, true);
    } else {
      // Hiding the image keeps the picture of an earlier draw from staying up when there is no
      // sprite.
      u.set_visible_obj(img, false);
    }
  }
  // The clamp to 0 concerns this text only; the ability lines and the cost below get lv as it is.
  if (txt_name_) txt_name_->set_text(row->name + " " + ns_unit::unit_mgr::instance().str_lv(std::max(lv, 0)));
  ns_ability::ui::show_lines_at(desc_single_.get(), desc_double_.get(), row.get(), lv, is_max);
  if (btn_buy_continuity* btn = btn_levelup_.get()) {
    // A cost of 0 or less means there is nothing to buy, and the button goes. Otherwise, with 3
    // copies against a cost of 5 the 3 turns red, while 5 against 5 stays plain because an equal
    // count is enough.
    const std::int64_t cost = mgr.get_levelup_cost(collection_index_, lv);
    if (cost > 0) {
      std::string have = u.str_num(count);
      if (count < cost) have = u.str_color(have, "#FF0000");
      btn->set_cost_text(have + " / " + u.str_num(cost));
      btn->show();
    } else {
      btn->hide();
    }
  }
  return true;
}

void collection_overview::onCollectionRefresh(collection_enum::index in_index) {
  // NONE in the event stands for every collection, so it redraws whichever one is open.
  if (in_index == collection_enum::index::NONE || in_index == collection_index_) refresh();
}

void collection_overview::onLevelupClick() {
  btn_buy_continuity* btn = btn_levelup_.get();
  if (did_click() || !btn) return;
  if (!collection_mgr::instance().do_levelup(collection_index_, true, true)) btn->reset();
}

}  // namespace ns_collection::overview
