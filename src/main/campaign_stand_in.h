// tenthwave::campaign_stand_in: in a headless run nobody plays the campaign, so this stands in for
// the player once the main stage fights: when the waves loop (the boss mode waits for the player)
// it taps the HUD's boss button, and after a lost boss it opens the hero popup from the HUD and
// taps the attack line's level-up button for as many levels as the gold pays, then closes the
// popup. It only touches what is on screen, through the finger driver, and does nothing until the
// run says it acts for the player. Prints one line per act.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/core/component.h"

namespace tenthwave {

class campaign_stand_in final : public engine::component {
 public:
  // Seconds of unscaled time between two acts, so the screen can follow each.
  static constexpr double ACT_EVERY_SEC = 0.25;
  // Seconds of unscaled time the hero popup may stand without its level-up row (opening, or left
  // on another tab) before it is closed and opened again.
  static constexpr double ROW_WAIT_SEC = 3.0;
  // Taps of the level-up button in one visit of the hero popup at most.
  static constexpr int MAX_TAPS = 500;

  explicit campaign_stand_in(std::ostream& out) : out_(out) {}
  void set_acts_for_player(bool in_value) { acts_for_player_ = in_value; }
  // While this holds, another stand-in is in the middle of a visit: this one waits.
  void set_waits_while(std::function<bool()> in_busy) { waits_while_ = std::move(in_busy); }
  // A visit of the hero popup is due or under way.
  bool is_busy() const { return wants_levelup_ || closing_popup_; }

  int challenges() const { return challenges_; }
  int bosses_beaten() const { return bosses_beaten_; }
  int bosses_lost() const { return bosses_lost_; }

 protected:
  void update() override;

 private:
  // The position as the player reads it, and what changed since the last look.
  struct place_seen {
    int lv = 0, chapter = 0, stage = 0, wave = 0;
    bool same_stage(const place_seen& in_other) const {
      return lv == in_other.lv && chapter == in_other.chapter && stage == in_other.stage;
    }
  };
  void watch(const place_seen& in_now);
  bool act();
  bool challenge();
  bool level_up();
  void note(const std::string& in_line);

  std::ostream& out_;
  bool acts_for_player_ = false;
  std::function<bool()> waits_while_;
  double next_act_ = 0.0;
  place_seen seen_;
  bool looped_ = false;          // the waves went round since the last challenge
  bool wants_levelup_ = false;   // a boss was lost: spend the gold before the next try
  bool bought_since_loss_ = false;
  bool closing_popup_ = false;   // the back key was sent to the hero popup
  double row_missing_since_ = -1.0;  // the hero popup stands without its level-up row (another tab)
  int challenges_ = 0;
  int bosses_beaten_ = 0;
  int bosses_lost_ = 0;
};

}  // namespace tenthwave
