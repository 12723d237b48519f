/*
 * Answers the questions the pass screen and the claims ask: whether a step can be taken, whether a
 * track's pass is owned and which track to show first. Nothing about claims or purchases is stored
 * here; each answer is worked out afresh from the step table, the claim records, the hero's level
 * and the shop's purchases. dispatch_refresh then tells listeners that a track changed.
 */
#include "src/features/grow_pass/grow_pass_mgr.h"

#include "src/features/grow_pass/converter_grow_pass_product_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/local_data.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_grow_pass {

grow_pass_mgr& grow_pass_mgr::instance() {
  static grow_pass_mgr mgr;
  return mgr;
}

std::shared_ptr<grow_pass_data> grow_pass_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

bool grow_pass_mgr::show_manage() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::GROW_PASS_MANAGE, nullptr);
}

std::string grow_pass_mgr::str_type(grow_pass_enum::type in_type) {
  // TYPE_3 puts "3" into placeholder 0 of the text; NONE is 0 and so returns an empty name.
  const int n = static_cast<int>(in_type);
  if (n < 1) return "";
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("GROW_PASS_NAME"), 0, util_mgr::instance().str_num(n));
}

bool grow_pass_mgr::is_take_enable(const grow_pass_data* in_step, bool in_is_premium) const {
  if (!in_step) return false;
  if (grow_pass_info_mgr::instance().did_receive_reward(in_step->index(), in_is_premium)) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  return hero && hero->lv() >= in_step->target_lv();
}

bool grow_pass_mgr::have_pass(grow_pass_enum::type in_type) const {
  const std::string id = converter_grow_pass_product_mgr::instance().get_product_id(in_type);
  // NONE has no product and yields an empty id; the test stops it before the purchase lookup.
  return !id.empty() && ns_shop::iap::iap_info_mgr::instance().is_purchased(id);
}

grow_pass_enum::type grow_pass_mgr::find_default_type() const {
  const local_data& table = local_data::instance();
  // This check has to stay ahead of the loop, which dereferences index_list() without a null test
  // of its own.
  if (!table.has_rows()) return grow_pass_enum::type::TYPE_1;
  const int hero_lv =
      ns_unit::hero::hero_info_mgr_my::instance().get_lv(ns_unit::hero::hero_enum::index::DEVO);
  const grow_pass_info_mgr& claims = grow_pass_info_mgr::instance();
  for (const int key : *table.index_list()) {
    const auto step = table.get_data_using_index(key);
    if (!step) continue;
    // With the hero at level 12, a fully claimed step for level 10 is passed over and a following
    // step for level 20 decides the track. A reached step whose free reward is taken is also
    // passed over when its pass is not owned, even though its premium reward is unclaimed.
    if (claims.has_take_enable_item(step.get()) || step->target_lv() > hero_lv) return step->type();
  }
  return grow_pass_enum::type::TYPE_15;
}

bool grow_pass_mgr::dispatch_refresh(grow_pass_enum::type in_type) const {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event is raised at once, so listeners still hear of the change.
  if (!timer) return event_refresh.raise(in_type);
  // The callback copies the track and fetches the manager again when it runs, so it holds no
  // reference into this call, which has long returned by then.
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_GROW_PASS, 1,
      [in_type](const obj_list&) { grow_pass_mgr::instance().event_refresh.raise(in_type); }, nullptr, true);
}

}  // namespace ns_grow_pass
