// ns_scene_game::util_reward: what clearing a main stage wave pays: the wave's gold, a chance of a
// collection item, of a weapon, of an accessory and of equipment stones, the chapter's armor and a
// berserker stone on a vorun fight, and the santa_slime2 goods while that event runs. The list is
// checked whole before anything is granted; each grant's answer is examined and a refused one is
// reported to the server's debug log. A partial grant answers false but still counts as the
// wave's reward (did_take_clear_reward), so the campaign advances; only a reward of which nothing
// could be paid stops it. A failed wave pays nothing.
#pragma once

#include <cstdint>

#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/scene_ingame/util_reward_abstract.h"
#include "src/model/player/equipment_enum.h"

namespace ns_scene_game {

class util_reward : public ns_scene_ingame::util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.util_reward";
  // A player receives at most this many santa_slime2 goods from stage clears in a lifetime.
  static constexpr std::int64_t SANTA_SLIME2_TAKE_MAX = 1510000;
  using stage_type = ns_stage::stage_enum::stage_type;

  bool take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos,
                         ns_scene_ingame::game_data_abstract* in_game_data) override;
  bool take_fail_reward(engine::vec2 in_pos) override {
    (void)in_pos;
    return true;
  }

  std::shared_ptr<reward_list> make_reward_list(const ns_scene_ingame::game_data_abstract* in_game_data) const;
  // Grants every entry in order (those granted are appended to out_granted); false for an empty
  // or invalid list (nothing granted) and when any grant was refused, each refusal reported.
  bool take_reward(const reward_list* in_list, reward_list* out_granted = nullptr) const;
  static bool check_reward_valid(const reward_list* in_list);

  bool make_reward_gold(reward_list& io_list, const ns_scene_ingame::game_data_abstract* in_game_data) const;
  bool make_reward_collection(reward_list& io_list, int in_lv, int in_chapter) const;
  bool make_reward_equipment(reward_list& io_list, ns_equipment::equipment_enum::type in_type, int in_lv,
                             int in_chapter) const;
  bool make_reward_equipment_stone(reward_list& io_list, int in_lv, int in_chapter) const;
  bool make_reward_armor(reward_list& io_list, stage_type in_stage_type, int in_chapter) const;
  bool make_reward_berserker_stone(reward_list& io_list, stage_type in_stage_type, int in_lv, int in_chapter) const;
  bool make_reward_santa_slime2(reward_list& io_list) const;
};

}  // namespace ns_scene_game
