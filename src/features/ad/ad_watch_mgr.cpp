/*
 * Runs one rewarded watch at a time, with showing_ad_type_ as the state: any value but NONE means
 * a watch is under way. ad_watch_start checks the limits, stores the kind and rewards, arms a
 * timer and asks the providers. The watch then finishes in ad_watch_complete, which pays, or in
 * ad_watch_end, which does not; both clear the shared state through end_watch before they raise
 * event_watch_finished. init has to run first, or no provider is asked and the watch is granted at
 * once.
 */
#include "src/features/ad/ad_watch_mgr.h"

#include <string>

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/session.h"

namespace ns_ad {

ad_watch_mgr& ad_watch_mgr::instance() {
  static ad_watch_mgr mgr;
  return mgr;
}

// The pointers are borrowed and not deleted here, so the caller has to keep both providers alive
// while they are installed.
void ad_watch_mgr::set_providers(ad_provider* in_primary, ad_provider* in_fallback) {
  primary_ = in_primary;
  fallback_ = in_fallback;
}

bool ad_watch_mgr::init() {
  if (did_init_) return false;
  did_init_ = true;
  is_primary_ads_enable_ = false;
  is_fallback_ads_enable_ = false;
  showing_ad_type_ = ad_enum::index::NONE;
  if (!ns_platform::platform_mgr::instance().is_mobile()) return false;
  // Providers have to be installed before this point: one set later keeps a false flag, because
  // did_init_ blocks another pass until reset clears it.
  is_primary_ads_enable_ = primary_ && primary_->init();
  is_fallback_ads_enable_ = fallback_ && fallback_->init();
  return true;
}

// Unlike end_watch, this raises no event and requests no refresh: a watch under way is dropped
// unpaid and unannounced.
void ad_watch_mgr::reset() {
  stop_ad_complete_timer();
  did_init_ = false;
  showing_ad_type_ = ad_enum::index::NONE;
  reward_data_list_.reset();
  is_primary_ads_enable_ = false;
  is_fallback_ads_enable_ = false;
  serving_ = ad_enum::ad_type::NONE;
}

bool ad_watch_mgr::ad_watch_start(ad_enum::index in_type,
                                  const std::shared_ptr<ns_reward::reward_data_list>& in_rewards, bool in_show_error) {
  ns_network::session& session = ns_network::session::instance();
  if (!session.is_online(false)) {
    session.disconnect("ad_watch_start error. not online");
    return false;
  }
  if (!is_watch_enable(in_type, in_rewards, in_show_error)) {
    // A watch under way is not this start's to end: it still pays when its video does.
    if (!is_playing()) ad_watch_end();
    return false;
  }
  showing_ad_type_ = in_type;
  reward_data_list_ = in_rewards;
  serving_ = ad_enum::ad_type::NONE;
  start_ad_complete_timer(COMPLETE_SEC);
  // The advert-free product grants every watch without showing one.
  if (ns_shop::iap::iap_info_mgr::instance().has_ad_free()) return ad_watch_complete();
  // A false return here leaves the flag set, so this provider is asked again at the next watch; a
  // failure reported to on_show_result clears it.
  if (is_primary_ads_enable_ && primary_->show_rewarded_ad()) {
    // Set once the show is taken. The provider has to answer after show_rewarded_ad returns, since
    // on_show_result ignores an answer from one that is not serving_.
    serving_ = ad_enum::ad_type::PRIMARY_ADS;
    return true;
  }
  if (is_fallback_ads_enable_ && fallback_->show_rewarded_ad()) {
    serving_ = ad_enum::ad_type::FALLBACK_ADS;
    return true;
  }
  // No provider could be asked: the watch is granted at once.
  return ad_watch_complete();
}

bool ad_watch_mgr::is_watch_enable(ad_enum::index in_type,
                                   const std::shared_ptr<ns_reward::reward_data_list>& in_rewards,
                                   bool in_show_error) const {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (!ns_platform::platform_mgr::instance().is_ad_enable() || in_type == ad_enum::index::NONE || is_playing() ||
      !in_rewards || !in_rewards->is_valid()) {
    if (in_show_error) notices.show_error_notice("");
    return false;
  }
  if (is_watch_count_max(in_type)) {
    if (in_show_error) notices.show_error_notice("AD_PICK_ERROR_MAX");
    return false;
  }
  return is_cooltime_ok(in_type, in_show_error);
}

bool ad_watch_mgr::is_watch_count_max(ad_enum::index in_type) const {
  if (in_type == ad_enum::index::NONE) return false;
  const std::shared_ptr<ad_info> item = ad_info_mgr::instance().data().items.get_item(in_type);
  const std::shared_ptr<ad_data> row = ad_mgr::instance().get_data(in_type);
  // With a max_count of 3, counts 0 to 2 pass and 3 is refused. A max_count of -1, from a row
  // without that field, refuses as soon as a record exists. OFFLINE_MODE_REWARD_2X keeps no
  // record, so no count limits it.
  return item && row && item->watch_count >= row->max_count;
}

bool ad_watch_mgr::is_cooltime_ok(ad_enum::index in_type, bool in_show_error) const {
  if (in_type == ad_enum::index::NONE || !ns_network::session::instance().is_online(false)) return false;
  const std::int64_t now = game_mgr::instance().current_time_sec();
  // Without this test an unset clock of 0 would pass against an end of 0.
  if (now < 1) return false;
  std::int64_t end = 0;
  if (in_type == ad_enum::index::OFFLINE_MODE_REWARD_2X) {
    end = game_info_mgr::instance().ad_offline_mode_end_sec();
  } else {
    const std::shared_ptr<ad_info> item = ad_info_mgr::instance().data().items.get_item(in_type);
    if (!item) return true;
    end = item->cooltime_end_sec;
  }
  // The end second itself is allowed: with an end of 1000, 999 is refused with 1 second left and
  // 1000 passes.
  if (now >= end) return true;
  if (in_show_error) show_error_notice_cooltime(end);
  return false;
}

bool ad_watch_mgr::show_error_notice_cooltime(std::int64_t in_end_sec) const {
  const std::int64_t left = in_end_sec - game_mgr::instance().current_time_sec();
  if (in_end_sec < 1 || left < 1) return false;
  const std::string text = lang_mgr::fill_placeholder(lang_mgr::instance().get_text("AD_PICK_ERROR_COOLTIME"), 0,
                                                      ns_time::time_mgr::instance().time_to_str_num2_brief(
                                                          static_cast<int>(left)));
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
}

bool ad_watch_mgr::ad_watch_complete() {
  stop_ad_complete_timer();
  ns_notice::notice_mgr::instance().hide_notice();
  if (!is_playing() || !reward_data_list_ || !reward_data_list_->is_valid()) return false;
  const ad_enum::index type = showing_ad_type_;
  const bool show_result = type == ad_enum::index::STARSTONE || type == ad_enum::index::OFFLINE_MODE_REWARD_2X;
  // Ended before the grant so that an answer arriving during it finds no watch to pay twice.
  const std::shared_ptr<ns_reward::reward_data_list> rewards = reward_data_list_;
  end_watch();
  const bool granted = ns_reward::reward_mgr::instance().take_after_check_exception(rewards, show_result);
  // Neither branch looks at granted, so a refused grant still uses up the watch. The outcome
  // travels in the event; the return value only says that a watch was completed.
  if (type == ad_enum::index::OFFLINE_MODE_REWARD_2X) {
    game_info_mgr::instance().set_ad_offline_mode_end_sec(game_mgr::instance().current_time_sec() +
                                                          ad_enum::OFFLINE_MODE_COOLTIME_SEC);
  } else {
    ad_info_mgr::instance().watch_complete(type);
  }
  event_watch_finished.raise(type, granted);
  return true;
}

// With no watch under way, as after a refused start, this still hides the notice and requests a
// refresh for NONE, but raises no event.
bool ad_watch_mgr::ad_watch_end() {
  const ad_enum::index type = end_watch();
  if (type != ad_enum::index::NONE) event_watch_finished.raise(type, false);
  return true;
}

ad_enum::index ad_watch_mgr::end_watch() {
  stop_ad_complete_timer();
  ns_notice::notice_mgr::instance().hide_notice();
  reward_data_list_.reset();
  const ad_enum::index type = showing_ad_type_;
  showing_ad_type_ = ad_enum::index::NONE;
  serving_ = ad_enum::ad_type::NONE;
  // Requested before ad_watch_complete grants and records the watch; the delay lets both finish
  // before the screens refresh.
  ad_mgr::instance().dispatch_refresh(type);
  return type;
}

void ad_watch_mgr::on_show_result(ad_enum::ad_type in_provider, ad_show_result in_result) {
  const bool is_failure =
      in_result == ad_show_result::FAILED_BEFORE_PLAY || in_result == ad_show_result::FAILED_WHILE_PLAYING;
  // Comes before the test for a watch under way, so even a late failure takes the provider out of
  // use.
  if (is_failure) disable(in_provider);
  // An answer for a watch already granted or ended (by the timer, say) changes nothing more.
  if (!is_playing() || in_provider != serving_) return;
  // A failure during play pays like a full view; a skip or a failure before play ends the watch
  // unpaid.
  if (in_result == ad_show_result::COMPLETED || in_result == ad_show_result::FAILED_WHILE_PLAYING) {
    ad_watch_complete();
  } else {
    ad_watch_end();
  }
}

void ad_watch_mgr::disable(ad_enum::ad_type in_provider) {
  if (in_provider == ad_enum::ad_type::PRIMARY_ADS) is_primary_ads_enable_ = false;
  if (in_provider == ad_enum::ad_type::FALLBACK_ADS) is_fallback_ads_enable_ = false;
}

bool ad_watch_mgr::start_ad_complete_timer(float in_sec) {
  if (in_sec < 0) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (!timer) return false;
  return timer->start_using_sec(
      ns_timer::timer_enum::type::AD_COMPLETE, in_sec, true, [](const obj_list&) { instance().ad_watch_complete(); },
      nullptr, true);
}

// ad_watch_complete and end_watch both call this for one watch, so finding nothing to remove is
// normal and callers ignore the result.
bool ad_watch_mgr::stop_ad_complete_timer() {
  ns_timer::timer* timer = ns_timer::timer::instance();
  return timer && timer->remove_items(ns_timer::timer_enum::type::AD_COMPLETE);
}

}  // namespace ns_ad
