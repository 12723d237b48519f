// ns_unit::game_obj::game_obj: the battle unit of a summoned object (the fourth unit kind): its
// row's name, body and base stats, attack and HP from its make record times the row's ratios (or
// by the level rules), the record's buff ratios, and the scene's team buffs for an object nobody
// made. The ghost (game_obj_ghost) and the drum (game_obj_drum) derive from it. No game-object
// row is loaded, so none reaches a battle today. Pooled; main thread only.
#pragma once

#include <memory>

#include "src/model/battle/unit/game_obj/game_obj_data.h"
#include "src/model/battle/unit/game_obj/game_obj_make_data.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit::game_obj {

class game_obj : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj";

  const std::shared_ptr<game_obj_make_data>& make_data() const { return make_data_; }

  // The unit core's init, then (first making only) the row's name, base stats and body, then the
  // record's levels and the health bar. A record of another kind leaves make_data null and
  // answers false.
  bool init(const std::shared_ptr<unit_make_data>& in_make_data, bool in_is_reuse) override;
  // Stats from the row and the record, its buff ratios, the container, team buffs for an object
  // nobody made, and HP.
  bool reset_stat() override;
  bool print_stat() override { return false; }
  void dispose() override;

  // Origin ATTACK = the record's attack x the row's attack ratio, HP likewise; false without a
  // record, row or stat set.
  virtual bool set_stat_using_stat_ratio(const game_obj_data* in_data);
  // The HP the object starts with: the stat HP as it is.
  virtual number get_default_hp(const number& in_default_hp) const { return in_default_hp; }
  // The container emptied and refilled with the row's skill abilities and the team-wide buffs
  // that reach the object; false without one.
  bool refresh_ability(const game_obj_data* in_data);
  bool check_attack_hurt_damage_reduce_summon() const { return false; }

 protected:
  std::shared_ptr<game_obj_data> row() const;

 private:
  bool init_internal();

  std::shared_ptr<game_obj_make_data> make_data_;
};

}  // namespace ns_unit::game_obj
