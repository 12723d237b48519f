// ns_berserker::berserker_cooltime_mgr: one battle side's berserker mode: a gauge of 0..10000 that
// the hero's blows fill, and the countdown (scaled time, paused with the game) that runs while the
// side is in its berserker form. It reports gauge, time and mode changes through
// berserker_mode_mgr's events. One object per side (berserker_cooltime_mgr_my on timer BERSERKER_MY,
// berserker_cooltime_mgr_enemy on BERSERKER_ENEMY), living for the process. Main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"
#include "src/services/game/team_enum.h"
#include "src/services/game/team_store.h"

namespace ns_berserker {

class berserker_cooltime_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_berserker.berserker_cooltime_mgr";
  static constexpr float DURATION_MIN = 0.1f;
  using team_type = ns_team::team_enum::team_type;

  // ENEMY_TEAM's object for ENEMY_TEAM, MY_TEAM's for any other team.
  static berserker_cooltime_mgr& get_instance(team_type in_team);

  team_type team() const { return team_; }
  int current_gauge() const { return current_gauge_; }
  // Clamped to 0..10000, stored and reported (gauge refresh).
  void set_current_gauge(int in_value);
  // The countdown has time left.
  bool is_berserker_ing() const { return cooltime_remain_sec() > 0.0f; }
  bool is_gauge_full() const;

  // The gauge back at 0 without a report; true.
  bool init();
  // Starts the mode: a full gauge, no mode running and a form that lasts long enough for the
  // countdown (at least 1 s); the gauge empties, the countdown runs and START is reported. False
  // (nothing happens) otherwise.
  bool check_start();
  // Ends the mode: countdown stopped, gauge 0, END reported; true.
  bool reset();
  // How long the side's equipped form lasts, with the side's team-wide BERSERKER_TIME_BUFF
  // seconds in the current scene; 0 without an equipped and owned form.
  float get_duration() const;

  void onComplete(kind in_timer_type) override;
  void onUpdate(kind in_timer_type, float in_remain_sec) override;
  void onUpdateSec(kind in_timer_type) override { (void)in_timer_type; }

 protected:
  explicit berserker_cooltime_mgr(team_type in_team);

 private:
  team_type team_ = team_type::NONE;
  int current_gauge_ = 0;
};

using berserker_cooltime_mgr_my = ns_team::team_store<berserker_cooltime_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using berserker_cooltime_mgr_enemy =
    ns_team::team_store<berserker_cooltime_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_berserker
