// ns_ad::ad_watch_mgr: one rewarded-video watch at a time. A screen hands it the advert kind, the
// rewards a watch pays and whether refusals are toasted; it checks the limits (the kind's watches
// this period, its cooldown), asks the first provider, else the fallback, and grants the rewards
// exactly once: on a completed view, on a failure while the video plays, when no provider can be
// asked, or when nothing answered within COMPLETE_SEC. Each granted watch is recorded (count and
// cooldown in ad_info_mgr; the doubled offline reward's cooldown in game_info_mgr) and the screens
// hear `ad_mgr::event_refresh`. A provider that fails is not asked again in the process.
// Process-wide singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/features/ad/ad_enum.h"
#include "src/features/ad/ad_provider.h"
#include "src/framework/core/event.h"
#include "src/model/player/reward_data_list.h"

namespace ns_ad {

class ad_watch_mgr {
 public:
  static constexpr const char* TAG = "ns_ad.ad_watch_mgr";
  // Seconds after a start at which the watch is granted whatever the provider did.
  static constexpr float COMPLETE_SEC = 3.0f;

  static ad_watch_mgr& instance();

  // The platform's providers (null: none). Kept across resets: they are the platform's.
  void set_providers(ad_provider* in_primary, ad_provider* in_fallback);
  // Starts the providers once per process; false when it ran already or off the phone platforms.
  bool init();

  // Starts a watch. Refused (false) while offline (the session disconnects), outside the limits,
  // or while a watch is under way, which goes on untouched. Otherwise true when a provider took
  // it, else the result of granting at once.
  bool ad_watch_start(ad_enum::index in_type, const std::shared_ptr<ns_reward::reward_data_list>& in_rewards,
                      bool in_show_error);
  bool is_watch_enable(ad_enum::index in_type, const std::shared_ptr<ns_reward::reward_data_list>& in_rewards,
                       bool in_show_error) const;
  // The kind's watches this period reached its row's limit; false without a record or a row.
  bool is_watch_count_max(ad_enum::index in_type) const;
  // The kind's cooldown is over (false offline or before the server clock is set); when not and
  // in_show_error, the toast with the time left.
  bool is_cooltime_ok(ad_enum::index in_type, bool in_show_error) const;
  bool show_error_notice_cooltime(std::int64_t in_end_sec) const;

  // Grants and records the watch under way, then ends it; false when none is under way.
  bool ad_watch_complete();
  // Ends the watch under way without granting (always true).
  bool ad_watch_end();
  // A watch that was under way finished: its kind and whether its rewards were granted (after
  // the grant, or once it ended unpaid).
  ns_custom::event<void(ad_enum::index, bool)> event_watch_finished;
  // A provider's answer to the show it took.
  void on_show_result(ad_enum::ad_type in_provider, ad_show_result in_result);

  ad_enum::index showing_ad_type() const { return showing_ad_type_; }
  bool is_playing() const { return showing_ad_type_ != ad_enum::index::NONE; }
  bool is_primary_ads_enable() const { return is_primary_ads_enable_; }
  bool is_fallback_ads_enable() const { return is_fallback_ads_enable_; }
  // The provider that took the watch under way; NONE when granted without one.
  ad_enum::ad_type serving_provider() const { return serving_; }

  // A new process's state (the platform's providers kept).
  void reset();

 private:
  ad_watch_mgr() = default;

  // Ends the watch under way; the kind that was under way.
  ad_enum::index end_watch();
  bool start_ad_complete_timer(float in_sec);
  bool stop_ad_complete_timer();
  void disable(ad_enum::ad_type in_provider);

  bool did_init_ = false;
  ad_enum::index showing_ad_type_ = ad_enum::index::NONE;
  std::shared_ptr<ns_reward::reward_data_list> reward_data_list_;
  bool is_primary_ads_enable_ = false;
  bool is_fallback_ads_enable_ = false;
  ad_enum::ad_type serving_ = ad_enum::ad_type::NONE;
  ad_provider* primary_ = nullptr;
  ad_provider* fallback_ = nullptr;
};

}  // namespace ns_ad
