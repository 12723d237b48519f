// ns_scene_ingame::util_reward_abstract: the reward utility of a battle scene, made by its
// controller. A subclass decides and grants what a cleared or failed fight pays; the base keeps
// the guard against granting twice in one fight and shows the granted rewards flying from the
// last enemy to a spot near it (battle_mgr's reward_show, which the scene's drop list hears).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/vec2.h"
#include "src/model/player/reward_data.h"

namespace ns_scene_ingame {

class game_data_abstract;

class util_reward_abstract {
 public:
  static constexpr const char* TAG = "ns_sceen_ingame.util_reward";
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_data>>;

  virtual ~util_reward_abstract() = default;

  // A new fight: the clear reward may be taken again.
  virtual bool reset();
  virtual bool take_clear_reward(engine::vec2 in_center_pos, engine::vec2 in_pos, game_data_abstract* in_game_data) = 0;
  virtual bool take_fail_reward(engine::vec2 in_pos) = 0;

  // Each reward of the list flies from the centre to the position, each with its own random
  // offset of up to half a unit; false for no list, true otherwise (null entries show nothing).
  bool make_reward(const reward_list* in_reward_items, engine::vec2 in_center_pos, engine::vec2 in_pos) const;
  bool make_reward(const ns_reward::reward_data* in_reward_item, engine::vec2 in_start_pos, engine::vec2 in_end_pos) const;

  bool did_take_clear_reward() const { return did_take_clear_reward_; }

 protected:
  util_reward_abstract() = default;

  bool did_take_clear_reward_ = false;
};

}  // namespace ns_scene_ingame
