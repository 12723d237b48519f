/*
 * Keeps the once-per-fight reward flag and turns granted rewards into reward_show events. The list
 * overload scatters the end points and hands each entry to the single-item overload, which raises
 * the event.
 */
#include "src/model/battle/scene_ingame/util_reward_abstract.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

bool util_reward_abstract::reset() {
  did_take_clear_reward_ = false;
  return true;
}

bool util_reward_abstract::make_reward(const reward_list* in_reward_items, engine::vec2 in_center_pos,
                                       engine::vec2 in_pos) const {
  if (!in_reward_items) return false;
  const util_mgr& util = util_mgr::instance();
  for (const auto& item : *in_reward_items) {
    if (!item) continue;
    const float dx = util.random_value(-0.5f, 0.5f);
    const float dy = util.random_value(-0.5f, 0.5f);
    // Only the end point is scattered: for in_pos (2, 3) it lands within 1.5 to 2.5 by 2.5 to 3.5,
    // while the start stays the same for the whole list.
    make_reward(item.get(), in_center_pos, {in_pos.x + dx, in_pos.y + dy});
  }
  return true;
}

bool util_reward_abstract::make_reward(const ns_reward::reward_data* in_reward_item, engine::vec2 in_start_pos,
                                       engine::vec2 in_end_pos) const {
  if (!in_reward_item) return false;
  return battle_mgr::instance().event_reward_show.raise(in_reward_item, in_start_pos, in_end_pos);
}

}  // namespace ns_scene_ingame
