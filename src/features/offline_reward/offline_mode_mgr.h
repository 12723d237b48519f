// ns_offline_mode::offline_mode_mgr: the offline reward's rules. Given the seconds the server
// counted the player away, it estimates one clear of the current stage (the monster's HP over the
// hero's damage per second, plus 5 s), counts the clears that fit into at most 24 hours and offers
// half of each clear's gold and experience with the stage's collection cards and equipment
// stones rolled once a clear, in popup OFFLINE_MODE_RESULT. While a doubled offer's advert is
// watched it keeps the base offer, and opens it again when the watch ends without paying.
// Process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "src/features/ad/ad_enum.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/reward_data_list.h"

namespace ns_offline_mode {

// What one clear of a stage pays, as the stage table gives it.
struct stage_pay {
  using number = lib_infinity_number::infinity_number;
  std::shared_ptr<number> gold;  // with the gold bonus; null or zero: no gold
  std::int64_t exp = 0;
  int collection_index = -1;
  int collection_value = 0;
  float collection_prob = 0.0f;
  std::shared_ptr<number> stone_value;
  float stone_prob = 0.0f;
};

class offline_mode_mgr {
 public:
  static constexpr const char* TAG = "ns_offline_mode.offline_mode_mgr";
  static constexpr float BUFF_RATIO = 0.5f;
  static constexpr std::int64_t MIN_SEC = 300;
  static constexpr std::int64_t MAX_SEC = 86400;
  static constexpr std::int64_t CLEAR_EXTRA_SEC = 5;
  using number = lib_infinity_number::infinity_number;
  using list_ptr = std::shared_ptr<ns_reward::reward_data_list>;
  // One roll: true with the probability (1 or more always, 0 or less never).
  using roll = std::function<bool(float)>;

  static offline_mode_mgr& instance();

  // What the time away offers: the seconds counted (at most a day) and the rewards.
  struct offer {
    std::int64_t sec = 0;
    list_ptr rewards;
  };

  // The reward rule: true when the popup was asked for.
  bool do_process(std::int64_t in_sec);
  // The offer of that time away against a monster of that HP, at that damage per second, on a
  // stage paying that; none below 5 minutes, without damage or HP, or without a whole clear.
  static std::optional<offer> make_offer(std::int64_t in_sec, const number* in_hp, const number* in_dps,
                                         const stage_pay& in_pay, const roll& in_roll = {});
  // No offer showing, no doubled offer's advert under way, and the doubled offer's minute over.
  bool is_enable() const;

  std::shared_ptr<number> get_hero_dps() const;
  std::shared_ptr<number> get_monster_hp(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  // Seconds per clear for that HP and damage: the kill time (fraction dropped) plus 5; 0 when
  // either is missing or zero, or the kill time passes a day.
  static std::int64_t get_clear_sec(const number* in_hp, const number* in_dps);
  // The stage table's pay of one clear there.
  stage_pay get_stage_pay(int in_lv, int in_chapter, int in_stage) const;

  // Null for seconds or seconds per clear of 0 or less, or no whole clear.
  list_ptr make_reward_list(int in_lv, int in_chapter, int in_stage, std::int64_t in_sec, std::int64_t in_clear_sec) const;
  // The same over a stage's pay, rolling with in_roll (the game's random draws by default).
  static list_ptr make_reward_list(const stage_pay& in_pay, std::int64_t in_plays, const roll& in_roll = {});
  // Half of plays clears' experience, rounded half to even, in 64-bit integers; 0 for none.
  static std::int64_t offline_exp(std::int64_t in_exp, std::int64_t in_plays);
  // A copy with every amount doubled, big ones included.
  static list_ptr make_buff_reward(const ns_reward::reward_data_list* in_list);

  bool show_result_popup(std::int64_t in_sec, const list_ptr& in_list) const;

  // The doubled offer's advert: started with the base offer kept; its end (paid or not) from the
  // advert flow. False when no watch of this kind was started.
  bool start_doubled_watch(std::int64_t in_sec, const list_ptr& in_base);
  void onAdWatchFinished(ns_ad::ad_enum::index in_type, bool in_is_granted);
  bool has_pending_base() const { return pending_.has_value(); }

  void reset() { pending_.reset(); }

 private:
  offline_mode_mgr() = default;

  std::optional<offer> pending_;
};

}  // namespace ns_offline_mode
