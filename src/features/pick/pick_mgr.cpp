#include "src/features/pick/pick_mgr.h"

#include "src/framework/core/game_random.h"

namespace ns_pick {

pick_mgr& pick_mgr::instance() {
  static pick_mgr mgr;
  return mgr;
}

pick_mgr::prob_ptr pick_mgr::pick_prob_data(const prob_list& in_list) const {
  return pick_prob_data(in_list, game_random::instance().value01());
}

pick_mgr::prob_ptr pick_mgr::pick_prob_data(const prob_list& in_list, float in_r) const {
  prob_ptr last;
  float sum = 0.0f;
  for (const auto& entry : in_list) {
    if (!entry || !entry->is_valid()) continue;
    const float low = sum;
    sum += entry->prob();
    if (in_r >= low && in_r <= sum) return entry;
    last = entry;
  }
  return last;
}

}  // namespace ns_pick
