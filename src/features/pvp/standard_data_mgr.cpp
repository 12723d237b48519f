/*
 * Holds the PvP score table and two rank reward lists, the regular and the daily, which share one
 * add and one sort helper. Adding only appends, so the sort calls belong after the last add, and
 * reset() empties all three before a new load.
 */
#include "src/features/pvp/standard_data_mgr.h"

#include <algorithm>

namespace ns_pvp_basic {

namespace {

bool add_reward(standard_data_mgr::reward_list& io_list, int in_rank, const ns_reward::reward_data* in_reward) {
  // Ranks start at 1; a lower rank, a null or an invalid reward is dropped with false.
  if (in_rank < 1 || !in_reward || !in_reward->is_valid()) return false;
  io_list.push_back(std::make_shared<standard_data_reward>(standard_data_reward{in_rank, *in_reward}));
  return true;
}

void sort_rewards(standard_data_mgr::reward_list& io_list) {
  std::stable_sort(io_list.begin(), io_list.end(), [](const auto& a, const auto& b) {
    // Null rows go last, and two nulls count as equal, which the sort's strict ordering requires.
    // Being stable, it keeps equal ranks in the order they were added.
    if (!a || !b) return a && !b;
    return a->rank < b->rank;
  });
}

}  // namespace

standard_data_mgr& standard_data_mgr::instance() {
  static standard_data_mgr mgr;
  return mgr;
}

bool standard_data_mgr::reset() {
  items_score_.clear();
  items_reward_.clear();
  items_reward_daily_.clear();
  return true;
}

bool standard_data_mgr::add_item_score(ns_pvp::pvp_enum::attack_type in_attack_type,
                                       ns_pvp::pvp_enum::battle_result in_type,
                                       ns_pvp::pvp_enum::score_sub_type in_sub_type, int in_score) {
  // Duplicates are not refused; get_score_item() then finds the earlier row.
  items_score_.push_back({in_attack_type, in_type, in_sub_type, in_score});
  return true;
}

bool standard_data_mgr::add_item_reward(int in_rank, const ns_reward::reward_data* in_reward) {
  return add_reward(items_reward_, in_rank, in_reward);
}

bool standard_data_mgr::add_item_reward_daily(int in_rank, const ns_reward::reward_data* in_reward) {
  return add_reward(items_reward_daily_, in_rank, in_reward);
}

void standard_data_mgr::sort_item_reward() { sort_rewards(items_reward_); }

void standard_data_mgr::sort_item_reward_daily() { sort_rewards(items_reward_daily_); }

// All three keys must match. The result points into the table, so it must not be kept past reset()
// or another add.
const standard_data_score* standard_data_mgr::get_score_item(ns_pvp::pvp_enum::attack_type in_attack_type,
                                                             ns_pvp::pvp_enum::battle_result in_type,
                                                             ns_pvp::pvp_enum::score_sub_type in_sub_type) const {
  for (const standard_data_score& row : items_score_) {
    if (row.attack_type == in_attack_type && row.type == in_type && row.sub_type == in_sub_type) return &row;
  }
  return nullptr;
}

}  // namespace ns_pvp_basic
