/*
 * Drives the draw result popup from filling to closing. set_info stores the kind and rewards,
 * clears what the last draw left and starts start_ani, which feeds the grid one reward at a time
 * and at its end brings up the draw buttons and the summary. The routine and the skip button share
 * is_skip_, which is read afresh for each reward. The sign of held_keys chooses between price
 * buttons and the key button throughout.
 */
#include "src/features/pick/ui/result/pick_result.h"

#include <utility>

#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/ui/result/util_result.h"
#include "src/features/pick/ui/util_pick_text.h"
#include "src/features/pick/util_pick.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_pick::result {

namespace {

// The counts that have a price button; FREE is left out because it has a button of its own.
constexpr pick_enum::count_type PRICE_COUNTS[] = {pick_enum::count_type::COUNT_1, pick_enum::count_type::COUNT_10,
                                                  pick_enum::count_type::COUNT_50, pick_enum::count_type::COUNT_100};

}  // namespace

void pick_result::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  list_ = in_widgets.grid;
  txt_brief_ = in_widgets.txt_brief;
  btn_pick_1_ = in_widgets.btn_pick_1;
  btn_pick_10_ = in_widgets.btn_pick_10;
  btn_pick_50_ = in_widgets.btn_pick_50;
  btn_pick_100_ = in_widgets.btn_pick_100;
  btn_pick_free_ = in_widgets.btn_pick_free;
  btn_skip_ = in_widgets.btn_skip;
}

void pick_result::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, txt_brief_.get(), "txt_brief");
  u.check_null(TAG, btn_pick_1_.get(), "btn_pick_1");
  u.check_null(TAG, btn_pick_10_.get(), "btn_pick_10");
  u.check_null(TAG, btn_pick_50_.get(), "btn_pick_50");
  u.check_null(TAG, btn_pick_100_.get(), "btn_pick_100");
  u.check_null(TAG, btn_pick_free_.get(), "btn_pick_free");
  u.check_null(TAG, btn_skip_.get(), "btn_skip");
}

bool pick_result::add_event() {
  // The subscription follows the base class's answer here and in remove_event, so that adding and
  // removing stay paired.
  if (!popup::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &pick_result::onGoodsRefresh);
  return true;
}

bool pick_result::remove_event() {
  if (!popup::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &pick_result::onGoodsRefresh);
  return true;
}

btn_buy* pick_result::btn_pick(count_type in_count_type) const {
  switch (in_count_type) {
    case count_type::COUNT_1:
      return btn_pick_1_.get();
    case count_type::COUNT_10:
      return btn_pick_10_.get();
    case count_type::COUNT_50:
      return btn_pick_50_.get();
    case count_type::COUNT_100:
      return btn_pick_100_.get();
    default:
      return nullptr;
  }
}

bool pick_result::set_info(const obj_list& in_obj_list) {
  const params* p = params_of<params>(in_obj_list);
  if (!p) return false;
  return set_info(p->kind, p->rewards);
}

bool pick_result::set_info(kind in_kind, std::vector<std::shared_ptr<ns_reward::reward_data>> in_rewards) {
  // Refused input returns before anything is changed, so a popup already open keeps its present
  // results.
  if (in_kind == kind::NONE || in_rewards.empty()) return false;
  pick_index_ = in_kind;
  reward_list_ = std::move(in_rewards);

  is_skip_ = false;
  if (txt_brief_) txt_brief_->set_text("");
  if (list_) list_->reset();
  // Without this, a refill during a reveal would leave two routines adding to the same grid.
  stop_routine(ani_);

  if (txt_title_) {
    const util_mgr& u = util_mgr::instance();
    txt_title_->set_text(lang_mgr::fill_placeholders(
        lang_mgr::instance().get_text("PICK_RESULT"),
        {pick_mgr::instance().str_name(pick_index_), u.str_num(static_cast<std::int64_t>(reward_list_.size()))}));
  }
  util_mgr::instance().set_visible_obj(btn_skip_.get(), true);
  set_pick_btn_info();
  // Hidden until the reveal ends; show_pick_btn then picks the ones that fit the kind.
  set_pick_btn_visible(false, false);
  // The routine takes its own copy of the list, so a later refill cannot change the vector it is
  // walking through.
  ani_ = start_routine(start_ani(reward_list_));
  return true;
}

void pick_result::set_pick_btn_info() {
  // A negative count marks a kind that is paid by price and not by key; zero still means a key
  // kind, only with no key held.
  if (held_keys(pick_index_) < 0) {
    set_price_btn_info();
    return;
  }
  if (btn_pick_free_) btn_pick_free_->set_text(str_free_use(pick_index_));
}

void pick_result::set_price_btn_info() {
  // Tested again because onGoodsRefresh calls this directly, whatever the kind.
  if (held_keys(pick_index_) >= 0) return;
  for (count_type c : PRICE_COUNTS) {
    btn_buy* b = btn_pick(c);
    if (!b) continue;
    b->set_title(str_pick_count(pick_index_, c));
    const auto cost = pick_mgr::instance().get_cost(pick_index_, c);
    b->set_info(cost.get());
  }
}

void pick_result::set_pick_btn_visible(bool in_price, bool in_free) {
  const util_mgr& u = util_mgr::instance();
  for (count_type c : PRICE_COUNTS) u.set_visible_obj(btn_pick(c), in_price);
  u.set_visible_obj(btn_pick_free_.get(), in_free);
}

void pick_result::show_pick_btn() {
  const std::int64_t keys = held_keys(pick_index_);
  if (keys < 0) {
    set_pick_btn_visible(true, false);
    return;
  }
  // For a key kind the price buttons stay hidden: 0 keys shows no draw button, 3 keys shows only
  // the key button.
  set_pick_btn_visible(false, keys >= 1);
}

void pick_result::set_brief() {
  if (txt_brief_) txt_brief_->set_text(str_brief(pick_index_, reward_list_));
}

engine::routine pick_result::start_ani(std::vector<std::shared_ptr<ns_reward::reward_data>> in_rewards) {
  for (const auto& reward : in_rewards) {
    if (!reward) continue;
    const int lv = unique_lv_of(reward.get());
    // The skip flag is read here for each reward, so a skip during a wait lets that wait run out
    // and then adds the rest without pause.
    const float delay = delay_of(lv, is_skip_);
    if (list_) list_->make_item(reward, delay, lv);
    // The wait also follows the last reward, so ten ordinary results at 0.1 s take about 1 s
    // before the buttons appear.
    if (delay > 0.0f) co_await engine::wait_seconds{delay};
  }
  show_pick_btn();
  util_mgr::instance().set_visible_obj(btn_skip_.get(), false);
  set_brief();
}

void pick_result::on_pick(count_type in_count_type) {
  // No second draw can be started from here while one is in progress.
  if (did_click() || pick_mgr::instance().is_pick_ing()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  util_pick::do_pick(pick_index_, in_count_type);
}

void pick_result::onSkipClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  is_skip_ = true;
  util_mgr::instance().set_visible_obj(btn_skip_.get(), false);
  // The summary counts the whole reward list, so it is already complete here although the grid may
  // still be filling; start_ani later sets the same text again.
  set_brief();
}

void pick_result::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  using goods = ns_goods::goods_enum::goods_type;
  // NONE also re-prices, besides star stones; other goods leave the buttons as they are.
  if (in_type != goods::STAR_STONE && in_type != goods::NONE) return;
  set_price_btn_info();
}

bool pick_result::hide(bool in_use_tween) {
  // The drawing flag is cleared only when the base class has accepted the hide; a refused one
  // leaves it set.
  if (!popup::hide(in_use_tween)) return false;
  pick_mgr::instance().set_pick_ing(false);
  return true;
}

}  // namespace ns_pick::result
