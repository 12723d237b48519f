// ns_buff_bless::buff_bless_mgr: the blessings' facade: their names, the gold blessing's grant of
// hours, its ratio by the furthest chapter of level 1, the team-wide bonus GOLD_ADD_STAGE it adds
// to the main stage while it runs (part BUFF_BLESS), its time event and the overview's red-dot
// flag. Plain process-wide manager, main thread only.
#pragma once

#include <string>

#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/objects/global_buff/util_global_buff_part.h"
#include "src/framework/core/event.h"
#include "src/features/buff_bless/buff_bless_enum.h"

namespace ns_buff_bless {

class buff_bless_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_mgr";
  static constexpr const char* COLOR_BUFF = "#FFCC00";
  using delegate_buff_goldy_time_refresh = void(float in_remain_sec);

  static buff_bless_mgr& instance();

  // The remaining seconds of the gold blessing at each change (-1 once the countdown stopped).
  ns_custom::event<delegate_buff_goldy_time_refresh> event_buff_goldy_time_refresh;
  bool dispatch_buff_goldy_time_refresh(float in_remain_sec) const {
    return event_buff_goldy_time_refresh.raise(in_remain_sec);
  }

  // The text of "BUFF_BLESS_GOLDY" for GOLDY; "" for any other index.
  std::string str_name(buff_bless_enum::index in_index) const;
  // "" for a ratio of 0 or less; else "BUFF_BLESS_GOLDY_BUFF" with "+N%" in the blessing's colour.
  std::string str_buff_goldy(float in_ratio) const;

  // Adds hours to a blessing through the server (a granted reward): false for an index other
  // than GOLDY, fewer than 1 hour, or a request not sent.
  bool add_time(buff_bless_enum::index in_index, int in_hour);
  // The gold bonus now: 0 outside GAME, while no blessing counts down, or before stage 10 of
  // chapter 1 on level 1 is passed; else by level 1's furthest chapter.
  float get_buff_ratio_goldy(ns_scene::scene_enum::index in_scene) const;
  // The ratio of a furthest point of level 1 (chapter, stage).
  static float ratio_of_point(int in_chapter, int in_stage);

  // Rebuilds the team-wide buff part BUFF_BLESS: in GAME, GOLD_ADD_STAGE at the blessing's ratio
  // while it is above 0. False (store untouched) for scene or side NONE, or unforced for a scene
  // built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);
  // As the stat source of part BUFF_BLESS: the forced rebuild.
  ns_global_buff::global_buff_enum::part stat_part() const override {
    return ns_global_buff::global_buff_enum::part::BUFF_BLESS;
  }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true);
  }

  // Whether the overview was opened from the HUD in this run (the button's red dot); never saved.
  bool did_show_goldy_overview() const { return did_show_goldy_overview_; }
  void set_did_show_goldy_overview(bool in_value) { did_show_goldy_overview_ = in_value; }

  // A new process's state (the red dot back, the part's built flags cleared); listeners kept.
  void init();

 private:
  buff_bless_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::BUFF_BLESS};
  bool did_show_goldy_overview_ = false;
};

}  // namespace ns_buff_bless
