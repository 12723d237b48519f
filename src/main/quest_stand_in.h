// tenthwave::quest_stand_in: in a headless run nobody follows the quest chain, so this stands in
// for the player who does: when the HUD's quest box shows a finished quest it taps the box to take
// the reward, and for the current quest it does what the quest asks where the screen offers it:
// the hero's attack level-ups and growth in the hero popup, the boss mode toggle, a soldier or
// weapon draw from the shop's gacha tab, a drawn weapon's equip button, and a look at the party
// panel, the attendance, mission and grow pass popups from the HUD. It only touches what is on screen, through the finger
// driver, starts nothing while another popup stands, and does nothing until the run says it acts
// for the player. The boss challenges and stage clears are the campaign stand-in's. Prints one
// line per act.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "src/features/quest/quest_enum.h"

namespace tenthwave {

class quest_stand_in final : public engine::component {
 public:
  // Seconds of unscaled time between two acts, so the screen can follow each.
  static constexpr double ACT_EVERY_SEC = 0.25;
  // Acts a visit may wait on a screen that does not come before it gives up.
  static constexpr int MAX_WAITS = 40;
  // Acts between two presses of the back key while the visit's screens close.
  static constexpr int CLOSE_EVERY_ACTS = 4;
  // Seconds before a quest that could not be done is tried again.
  static constexpr double RETRY_AFTER_SEC = 20.0;
  // Wheel steps that move the weapon grid on while no drawn weapon's equip button is on screen.
  static constexpr float WEAPON_GRID_WHEEL = 4.0f;

  explicit quest_stand_in(std::ostream& out) : out_(out) {}
  void set_acts_for_player(bool in_value) { acts_for_player_ = in_value; }
  // While this holds, another stand-in has a visit due or under way: no visit starts.
  void set_waits_while(std::function<bool()> in_busy) { waits_while_ = std::move(in_busy); }
  // A visit (or the closing of its screens) is under way.
  bool is_busy() const { return at_ < visit_.size() || closing_; }

  int claims() const { return claims_; }

 protected:
  void update() override;

 private:
  // One step of a visit: true once done, so the next step runs at the next act.
  using step = std::function<bool()>;

  bool act();
  bool claim();
  // The steps that do the current quest; empty when the screen offers nothing for it.
  std::vector<step> plan_for(ns_quest::quest_enum::index in_quest);
  std::vector<step> plan_attack_levelup();
  std::vector<step> plan_growth();
  std::vector<step> plan_pick(int in_pick_kind, const char* in_what);
  std::vector<step> plan_weapon_equip();
  // Opens the popup from that HUD button and closes it again once it stands.
  std::vector<step> plan_view(const char* in_button, int in_popup, const char* in_what);
  void end_visit(bool in_done);
  void note(const std::string& in_line);

  std::ostream& out_;
  bool acts_for_player_ = false;
  std::function<bool()> waits_while_;
  double next_act_ = 0.0;
  std::vector<step> visit_;
  std::size_t at_ = 0;
  int waits_ = 0;
  bool closing_ = false;  // the back key was sent: wait until no popup stands
  ns_quest::quest_enum::index tried_ = ns_quest::quest_enum::index::NONE;
  double retry_at_ = 0.0;
  bool first_try_ = false;  // the current quest's first visit: its refusals are said once
  int claims_ = 0;
};

}  // namespace tenthwave
