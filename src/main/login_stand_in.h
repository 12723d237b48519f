// tenthwave::login_stand_in: in a headless run nobody can touch the screen, so this stands in for
// the player wherever the way into the game waits for one, as a player would answer: it agrees
// to the service terms, picks a free nickname, pages through the opening story and touches to
// start; on entering the game it takes the day of the attendance popup that opened by itself
// (and closes it once nothing is left to take there), takes the offline reward offered, confirms
// the PvP battle result and closes the PvP season and day results that open by themselves, closes
// the seasonal event's overview that opens by itself while the event runs, leaves a raid battle's
// result for the campaign and closes an ended raid season's result. It only presses what is
// on screen (the popups' own handlers, the Return key), and does
// nothing until the run says it acts for the player. Prints one line per act.
#pragma once

#include <ostream>
#include <string>

#include "engine/core/component.h"

namespace tenthwave {

class login_stand_in final : public engine::component {
 public:
  // Seconds of unscaled time between two acts, so each answer can arrive first.
  static constexpr double ACT_EVERY_SEC = 0.25;

  explicit login_stand_in(std::ostream& out) : out_(out) {}
  void set_acts_for_player(bool in_value) { acts_for_player_ = in_value; }
  // The nickname offered on the n-th try (from 0): "Player" and digits of the uid, then a count.
  static std::string nickname_for(const std::string& in_uid, int in_try);

 protected:
  void update() override;

 private:
  bool act();
  void note(const std::string& in_line);

  std::ostream& out_;
  bool acts_for_player_ = false;
  bool return_held_ = false;
  double next_act_ = 0.0;
  int nickname_tries_ = 0;
};

}  // namespace tenthwave
