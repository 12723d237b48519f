// ns_unit::game_obj::game_obj_list: a side's list of game objects (ids from 9000, 10000 or 11000
// by side) with a game-object factory. Its make operations take the next id when it has a factory
// but build no record, and nothing is revived. Owned by the side's team; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/unit/game_obj/game_obj_make_data.h"
#include "src/model/battle/unit/game_obj_enum.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/framework/core/infinity_number.h"

namespace ns_unit::game_obj {

class game_obj_list : public ns_unit::unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_list";
  using number = lib_infinity_number::infinity_number;

  game_obj_list(team_type in_team, int in_item_default_id)
      : unit_list_abstract(in_team, in_item_default_id, unit_enum::unit_type::GAME_OBJ) {}

  // The base init, then a game-object factory.
  bool init() override;
  // A game-object factory only.
  bool init_factory();
  // No record (an id is taken when the list has a factory).
  std::shared_ptr<game_obj_make_data> make_data(game_obj_enum::index in_index, std::int64_t in_lv);
  std::shared_ptr<game_obj_make_data> make_data(game_obj_enum::index in_index, int in_owner_id, std::int64_t in_lv,
                                                std::int64_t in_awakening_lv, std::int64_t in_transcendence_lv,
                                                int in_star, bool in_use_stat_ratio, const number* in_attack,
                                                const number* in_skill_attack, const number* in_defense,
                                                const number* in_skill_defense, const number* in_hp,
                                                float in_attack_buff_ratio, float in_skill_attack_buff_ratio,
                                                float in_defense_buff_ratio, float in_skill_defense_buff_ratio,
                                                float in_hp_buff_ratio, float in_live_duration,
                                                const obj_list& in_additional_info_list,
                                                float in_attack_hurt_damage_reduce_summon,
                                                unit_enum::make_type in_make_type);
  bool revival(const unit_revival_data*) override { return false; }

 private:
  // Takes the next id when the list has a factory; no record.
  std::shared_ptr<game_obj_make_data> take_id_only();
};

}  // namespace ns_unit::game_obj
