// ns_pvp_basic::standard_data_mgr: the BASIC PvP's score and reward standards as the standard
// answer lists them: the score change of each (attack type, result, score comparison), and the
// reward of each rank of the season and of the day. The client applies none of them (the server
// scores and pays); the lobby's rule page shows them. Plain process-wide manager, main thread
// only; filled once a process.
#pragma once

#include <memory>
#include <vector>

#include "src/features/pvp/pvp_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_pvp_basic {

struct standard_data_score {
  ns_pvp::pvp_enum::attack_type attack_type = ns_pvp::pvp_enum::attack_type::DEFENSE;
  ns_pvp::pvp_enum::battle_result type = ns_pvp::pvp_enum::battle_result::LOSE;
  ns_pvp::pvp_enum::score_sub_type sub_type = ns_pvp::pvp_enum::score_sub_type::MY_SCORE_SMALL;
  // Negative for a loss.
  int score = 0;
};

struct standard_data_reward {
  int rank = 0;
  ns_reward::reward_data reward;
};

class standard_data_mgr {
 public:
  static constexpr const char* TAG = "ns_pvp_basic.standard_data_mgr";
  using reward_list = std::vector<std::shared_ptr<standard_data_reward>>;

  static standard_data_mgr& instance();

  bool reset();
  bool add_item_score(ns_pvp::pvp_enum::attack_type in_attack_type, ns_pvp::pvp_enum::battle_result in_type,
                      ns_pvp::pvp_enum::score_sub_type in_sub_type, int in_score);
  // False for an invalid reward (no type or no positive amount) or a rank below 1.
  bool add_item_reward(int in_rank, const ns_reward::reward_data* in_reward);
  bool add_item_reward_daily(int in_rank, const ns_reward::reward_data* in_reward);
  // By rank, ascending; a null row after every other.
  void sort_item_reward();
  void sort_item_reward_daily();
  // The first row whose three keys match, or null.
  const standard_data_score* get_score_item(ns_pvp::pvp_enum::attack_type in_attack_type,
                                            ns_pvp::pvp_enum::battle_result in_type,
                                            ns_pvp::pvp_enum::score_sub_type in_sub_type) const;

  const std::vector<standard_data_score>& items_score() const { return items_score_; }
  const reward_list& items_reward() const { return items_reward_; }
  const reward_list& items_reward_daily() const { return items_reward_daily_; }
  bool is_score_exist() const { return !items_score_.empty(); }

 private:
  standard_data_mgr() = default;

  std::vector<standard_data_score> items_score_;
  reward_list items_reward_;
  reward_list items_reward_daily_;
};

}  // namespace ns_pvp_basic
