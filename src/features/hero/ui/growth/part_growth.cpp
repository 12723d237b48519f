/*
 * Holds a draft of how stat points are spread and hands it to hero_mgr when the player confirms. A
 * press on a row comes in as a hero_mgr event, moves one point between total_stat_point_ and the
 * row's pending count, and sends the new plan out as a preview. The wallet is only read here, to
 * cap the points that can be taken back and to restart the count. Events that arrive while the tab
 * is hidden do not redraw it; some mark it stale for its next refresh.
 */
#include "src/features/hero/ui/growth/part_growth.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/hero/ui/growth/item.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_hero::manage::growth {

namespace {

using goods = ns_goods::goods_enum::goods_type;
ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
std::int64_t wallet_points() { return ns_user::user_info_mgr::instance().stat_point(); }

}  // namespace

void part_growth::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_point_.get(), "txt_point");
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, btn_growth_reset_.get(), "btn_growth_reset");
  // This only displays the price; hero_mgr::reset_growth is later called without an amount.
  if (btn_growth_reset_) btn_growth_reset_->set_info(goods::STAR_STONE, GROWTH_RESET_PRICE, false);
}

bool part_growth::add_event() {
  // When the base refuses, no handler is added. Each handler added below has its match in
  // remove_event, so a new one must go into both.
  if (!part_abstract::add_event()) return false;
  auto& h = heroes();
  h.event_refresh.add(this, &part_growth::onHeroRefresh);
  h.event_growth_lv_select.add(this, &part_growth::onHeroGrowthLvSelect);
  h.event_growth_refresh.add(this, &part_growth::onHeroGrowthRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &part_growth::onGoodsRefresh);
  return true;
}

bool part_growth::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& h = heroes();
  h.event_refresh.remove(this, &part_growth::onHeroRefresh);
  h.event_growth_lv_select.remove(this, &part_growth::onHeroGrowthLvSelect);
  h.event_growth_refresh.remove(this, &part_growth::onHeroGrowthRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &part_growth::onGoodsRefresh);
  return true;
}

bool part_growth::dispatch_preview() const {
  const auto plan = list_ ? list_->make_growth_set_list() : nullptr;
  // The plan belongs to this method and is freed when it returns, so the raw pointer is good only
  // during the dispatch.
  return heroes().dispatch_stat_refresh(plan.get());
}

bool part_growth::refresh(const obj_list& in_obj_list) {
  (void)in_obj_list;
  // The rows are still current, but the preview has to be raised again: hero_manage::set_part
  // clears it whenever another tab is shown.
  if (did_refresh_) {
    dispatch_preview();
    return true;
  }
  // Rows are made once. Later refreshes only redraw them, so pending points survive a change of
  // tab.
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    if (list_) list_->make_items();
    total_stat_point_ = wallet_points();
  } else if (list_) {
    list_->refresh(nullptr);
  }
  refresh_stat_point();
  dispatch_preview();
  did_refresh_ = true;
  return true;
}

bool part_growth::refresh_stat_point() {
  const util_mgr& u = util_mgr::instance();
  return u.set_text(txt_point_.get(),
                    lang_mgr::fill_placeholders("{0} {1}", {lang_mgr::instance().get_text("STAT_POINT_ENABLE"),
                                                            u.str_color(u.str_num(total_stat_point_), item::COLOR_PENDING)}),
                    "");
}

void part_growth::onHeroGrowthLvSelect(ns_unit::hero::hero_enum::growth_index in_index, int in_offset) {
  if (in_offset == 0 || in_index == ns_unit::hero::hero_enum::growth_index::NONE || !is_shown()) return;
  // With 5 points in the wallet and none pending, a minus stops here because 5 >= 5. A plus lowers
  // the count to 4 and gives the row 1; a minus then brings it back to 5. At 0 a plus is refused.
  if (in_offset < 1) {
    if (total_stat_point_ >= wallet_points()) return;
    ++total_stat_point_;
  } else {
    if (total_stat_point_ <= 0) return;
    --total_stat_point_;
  }
  refresh_stat_point();
  if (list_) list_->set_item_stat_point_use(in_index, in_offset);
  dispatch_preview();
}

void part_growth::onResetClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  total_stat_point_ = wallet_points();
  refresh_stat_point();
  if (list_) list_->stat_point_reset();
  // A null plan withdraws the preview, the same call hero_manage makes for tabs other than GROWTH.
  heroes().dispatch_stat_refresh(nullptr);
}

void part_growth::onConfirmClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The answer comes after this method has returned, when the tab may be gone, so the callback
  // tests a ref instead of using a bare this.
  engine::ref<part_growth> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("HERO_GROWTH_SET"), lang.get_text("HERO_GROWTH_CONFIRM"),
      [self](const obj_list& in_list) {
        if (self) self->onSet(in_list);
      },
      nullptr, nullptr, nullptr, lang.get_text("HERO_GROWTH_SET"), true);
}

void part_growth::onSet(const obj_list& in_obj_list) {
  (void)in_obj_list;
  const auto plan = list_ ? list_->make_growth_set_list() : nullptr;
  // The plan is null without rows and empty when no row has points; both end in the same notice,
  // and hero_mgr is not called.
  if (!plan || plan->empty()) {
    ns_notice::notice_mgr::instance().show_error_notice("HERO_GROWTH_ERROR_NONE");
    return;
  }
  // A success raises growth_refresh(true), which clears the distribution.
  heroes().do_growth(plan.get());
}

void part_growth::onGrowthResetClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  engine::ref<part_growth> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("HERO_GROWTH_RESET"), lang.get_text("HERO_GROWTH_RESET_CONFIRM"),
      [self](const obj_list& in_list) {
        if (self) self->onGrowrthReset(in_list);
      },
      nullptr, nullptr, nullptr, lang.get_text("HERO_GROWTH_RESET"), true);
}

void part_growth::onGrowrthReset(const obj_list& in_obj_list) {
  (void)in_obj_list;
  heroes().reset_growth();
}

void part_growth::onHeroGrowthRefresh(bool in_need_reset) {
  if (!is_shown()) return;
  // A reset drops the draft and counts again from the wallet; otherwise the rows are redrawn and
  // the pending points stay.
  if (in_need_reset) {
    total_stat_point_ = wallet_points();
    refresh_stat_point();
    if (list_) list_->stat_point_reset();
  } else if (list_) {
    list_->refresh(nullptr);
  }
}

void part_growth::redraw_or_stale() {
  if (!is_shown()) {
    // Clearing the flag makes the next refresh redraw the rows instead of taking its short path.
    did_refresh_ = false;
    return;
  }
  if (list_) list_->refresh(nullptr);
}

void part_growth::onHeroRefresh(ns_unit::hero::hero_enum::index in_index) {
  (void)in_index;
  redraw_or_stale();
}

void part_growth::onGoodsRefresh(goods in_type) {
  // NONE passes as well as STAT_POINT; a change of another goods type is ignored.
  if (in_type != goods::STAT_POINT && in_type != goods::NONE) return;
  redraw_or_stale();
}

}  // namespace ns_hero::manage::growth
