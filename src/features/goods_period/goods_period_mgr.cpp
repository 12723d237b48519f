/*
 * Answers the game's questions about period products: it announces changes, opens and finds the
 * overviews, looks up the shop product and writes the day and reward texts. A kind is mapped to
 * its popup by overview_index and to its product id by the converter; a kind missing from either
 * ends in false or null. It keeps no records itself, so callers pass in the day and length.
 */
#include "src/features/goods_period/goods_period_mgr.h"

#include "src/features/goods_period/converter_goods_period_product_mgr.h"
#include "src/features/goods_period/goods_period_popup_params.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"

namespace ns_goods_period {

namespace {

using index = ns_popup::popup_enum::index;

// A kind added here also has to be added to is_overview_show, which names the popups itself.
index overview_index(goods_period_enum::type in_type) {
  switch (in_type) {
    case goods_period_enum::type::TYPE_1:
      return index::GOODS_PERIOD_OVERVIEW_DWARF;
    case goods_period_enum::type::TYPE_2:
      return index::GOODS_PERIOD_OVERVIEW_FLAME;
    default:
      return index::NONE;
  }
}

// Each reward's name with its amount, one a line; empty texts are left out.
std::string str_rewards(const ns_shop::iap::iap_data::reward_list& in_rewards) {
  const ns_reward::reward_mgr& rewards = ns_reward::reward_mgr::instance();
  std::string out;
  for (const auto& r : in_rewards) {
    const std::string line = rewards.str_reward(r.get(), true);
    if (line.empty()) continue;
    // The break goes in front of each line but the first, so a left-out reward leaves no blank
    // line and the text does not end in a break.
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

}  // namespace

goods_period_mgr& goods_period_mgr::instance() {
  static goods_period_mgr mgr;
  return mgr;
}

bool goods_period_mgr::dispatch_refresh() const {
  // With nobody listening, no timer is started.
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event is raised inside this call. Otherwise the timer's callback raises
  // it, so a true result does not mean the listeners have already run.
  if (!timer) return event_refresh.raise();
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_GOODS_PERIOD, 1,
      [](const obj_list&) { goods_period_mgr::instance().event_refresh.raise(); }, nullptr, true);
}

bool goods_period_mgr::show_overview(goods_period_enum::type in_type, bool in_is_from_server) const {
  const index popup = overview_index(in_type);
  // A kind without an overview stops here and popup_mgr is not asked.
  if (popup == index::NONE) return false;
  return ns_popup::popup_mgr::instance().show(popup,
                                              ns_popup::popup::with(overview_params{in_type, in_is_from_server}));
}

bool goods_period_mgr::is_overview_show() const {
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  return popups.is_show(index::GOODS_PERIOD_OVERVIEW_DWARF) || popups.is_show(index::GOODS_PERIOD_OVERVIEW_FLAME);
}

std::shared_ptr<ns_shop::iap::iap_data> goods_period_mgr::get_product(goods_period_enum::type in_type) const {
  const std::string id = converter_goods_period_product_mgr::instance().get_product_id(in_type);
  // A kind the converter does not know gives null without a catalogue lookup.
  return id.empty() ? nullptr : ns_shop::iap::iap_data_mgr::instance().get_item(id);
}

std::string goods_period_mgr::str_day(int in_current_day, int in_max_day) {
  const std::string day = std::to_string(in_current_day);
  // Filled in two steps: the day goes into the PERIOD_DAY text, then that text goes in front of
  // the count. If the text were "Day {0}", day 3 of 30 would read "Day 3(3/30)".
  const std::string head = lang_mgr::fill_placeholders(lang_mgr::instance().get_text("PERIOD_DAY"), {day});
  return lang_mgr::fill_placeholders("{0}({1}/{2})", {head, day, std::to_string(in_max_day)});
}

std::string goods_period_mgr::str_desc(const ns_shop::iap::iap_data& in_product, int in_current_day) {
  const std::string daily = str_rewards(in_product.reward_items());
  // The direct rewards are listed under the daily ones on day 1 only; from day 2 the daily ones
  // stand alone.
  if (in_current_day != 1) return daily;
  return lang_mgr::fill_placeholders("{0}\n{1}", {daily, str_rewards(in_product.direct_reward_items())});
}

}  // namespace ns_goods_period
