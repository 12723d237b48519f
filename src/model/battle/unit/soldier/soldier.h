// ns_unit::soldier::soldier: a soldier in battle: a unit with its row's name, body and base
// stats. The player's soldiers take the stats and abilities their roster entry has for the
// current battle scene (so their level works through their owned abilities); an opponent's take
// the row's HP by level and the team's buffs. Its range is the place it keeps behind the unit
// ahead of it in the party, its attack element the row's. The player's soldiers report their
// skill cooldowns to their skill buttons. Pooled; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/model/battle/unit/soldier/soldier_info.h"
#include "src/model/battle/unit/soldier/soldier_make_data.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit::soldier {

class soldier : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier";

  soldier_enum::index soldier_index() const { return static_cast<soldier_enum::index>(index()); }
  const std::shared_ptr<soldier_make_data>& make_data() const { return make_data_; }

  // The unit core's init, then (first making only) the row's name, base stats and body, then the
  // record's levels. A record of another kind leaves make_data null and answers false.
  bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) override;
  // The unit core's reset; with detail the side's skill buttons of this soldier redraw.
  bool reset(bool in_need_reset_detail, unit_enum::make_type in_make_type) override;
  // The soldier manager's range for its side and slot (a boss wave of the main stage keeps a
  // shorter gap); false without a record.
  bool reset_range() override;
  // Stats by side (the roster entry's for MY_TEAM, the row's otherwise), HP, the row's attack
  // element and no defence element, the sub-equipment, the range.
  bool reset_stat() override;
  void onCooltimeEnd(cooltime_type in_type, int in_cooltime_id, const obj_list& in_additional_info_list) override;
  void onCooltime1SecPassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) override;
  void onCooltimePassed(cooltime_type in_type, float in_remain_time, int in_cooltime_id) override;
  bool set_state_skill(int in_slot) override;
  int add_skill_cooltime(int in_slot, float in_cooltime) override;
  // Only the player's soldiers show skill buttons.
  bool is_ingame_ui_enable() const override { return team() == team_type::MY_TEAM; }
  void dispose() override;

  // The row's base stats, HP by level and the scene's team buffs.
  bool reset_stat_default();
  // The roster entry's stats and abilities for the current battle scene; false when the side's
  // roster does not hold the soldier.
  bool reset_stat_using_info();
  // The container emptied and the scene's team-wide abilities applied.
  bool refresh_ability_default(const soldier_data* in_data);
  // The container becomes a copy of the entry's.
  bool refresh_ability_using_info(const soldier_info* in_info);
  bool check_attack_hurt_damage_reduce_summon() const { return false; }

 private:
  bool init_internal();
  std::shared_ptr<soldier_data> row() const;

  std::shared_ptr<soldier_make_data> make_data_;
};

}  // namespace ns_unit::soldier
