// ns_trophy::trophy_mgr: the trophy rules: the table lookup and the trophy picture, the ability a
// trophy grants at a level, level-ups (one, or all of them), the star-stone refund of cards left
// on trophies at their cap, the team-wide buff part TROPHY and the trophy refresh event. Plain
// process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/model/battle/objects/global_buff/stat_source.h"
#include "src/model/battle/objects/global_buff/util_global_buff_part.h"
#include "src/framework/core/event.h"
#include "src/features/trophy/trophy_data.h"
#include "src/features/trophy/trophy_info.h"
#include "src/features/trophy/trophy_popup_params.h"

namespace ns_trophy {

class trophy_mgr : public ns_global_buff::stat_source {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_mgr";
  // Star stones paid back per card left on a trophy at its cap.
  static constexpr std::int64_t REFUND_PER_CARD = 300;
  // Level-ups of one trophy in one level-up-all at most.
  static constexpr int LEVELUP_ALL_MAX = 1000;

  enum class result : int { OK = 0, FAIL_UNKNOWN = 1, FAIL_COST = 2, FAIL_LV_MAX = 3, FAIL_EMPTY = 4 };

  static trophy_mgr& instance();

  // The trophy index, -1 for every trophy.
  ns_custom::event<void(int)> event_refresh;
  // False without listeners. Deferred: one frame later, of several requests in a frame the last.
  bool dispatch_refresh(int in_trophy_index, bool in_is_direct);

  // Null for a negative index or a trophy without a row.
  std::shared_ptr<trophy_data> get_data(int in_trophy_index) const;
  // The sprite named by the trophy index in atlas TROPHY_PIC; null for a null row.
  engine::sprites::sprite_ptr get_pic(const trophy_data* in_data) const;
  engine::sprites::sprite_ptr get_pic(int in_trophy_index) const { return get_pic(get_data(in_trophy_index).get()); }
  // The row's localised name; "" without a row.
  std::string str_name(int in_trophy_index) const {
    const std::shared_ptr<trophy_data> row = get_data(in_trophy_index);
    return row ? row->name : std::string();
  }
  // "TROPHY_STAR" with the star number.
  static std::string str_star(int in_star);

  // Opens the manage popup on a tab.
  bool show_manage(manage::manage_type in_tab) const;
  // The overview of a trophy the player owns, or of one he does not; false for an index below 0.
  bool show_overview(int in_trophy_index) const;
  // The notice of star stones paid back; false for an amount of 0 or less.
  bool show_refund_popup(std::int64_t in_amount) const;

  // The row's ability at a level: its level-1 numbers grown by the row's level-up rule; null for a
  // null row, a row without ability or a level below 1.
  std::shared_ptr<ns_ability::ability_stat_data> calc_ability(const trophy_data* in_data, int in_lv) const;
  // Cards for the next level: clamp(lv, 1, 5); -1 for a null record, a trophy at its cap or a level
  // below 1.
  static std::int64_t get_cost(const trophy_info* in_info);

  // One level-up of a trophy the player owns. With is_show_error a refusal shows its message; with
  // need_after_process a success saves, rebuilds the part TROPHY (forced) and raises the refresh
  // directly. A refusal changes nothing.
  bool do_levelup(int in_trophy_index, bool in_is_show_error, bool in_need_after_process);
  result try_levelup(int in_trophy_index);
  // Every owned trophy as far as its cards go (at most LEVELUP_ALL_MAX each), then one save, one
  // deferred refresh, the level-up sound and notice; false (nothing shown) when nothing is owned.
  // The part TROPHY is rebuilt, forced, so battle stats take the new levels.
  bool do_levelup_all();
  // Pays REFUND_PER_CARD star stones for every card left on the player's trophies at their cap,
  // empties those cards and shows the refund popup; false (nothing changes) when there is nothing
  // to pay or the wallet refuses the amount (the cards stay).
  bool check_refund_max_lv();
  // The refusal's message as a red notice (none for FAIL_EMPTY); false.
  bool set_fail(result in_result) const;

  // Rebuilds the team-wide buff part TROPHY: the ability of every trophy the side owns; false (store
  // untouched) for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);
  // The same, forced, for the player's side in the current battle scene.
  bool refresh_global_buff(bool in_is_force);
  // As the stat source of part TROPHY: the forced rebuild.
  ns_global_buff::global_buff_enum::part stat_part() const override {
    return ns_global_buff::global_buff_enum::part::TROPHY;
  }
  bool refresh_stat_part(scene_index in_scene, team_type in_team, bool in_use_unit_id) override {
    (void)in_use_unit_id;
    return refresh_global_buff(in_scene, in_team, true);
  }

  // What follows a change of one trophy: the refresh (direct or deferred) and the forced rebuild of
  // the player's part TROPHY in the current battle scene.
  void after_change(int in_trophy_index, bool in_is_direct);

 private:
  trophy_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::TROPHY};
};

}  // namespace ns_trophy
