/*
 * Turns reward events of battle_mgr into drop objects and recycles them by look. awake subscribes
 * to the event, onRewardShow picks the look, and show_reward takes a drop and starts it. The
 * drop's complete event leads to onComplete, which returns it to its pool. A started drop sits in
 * showing_ with its look until then, and on_destroy undoes the subscriptions before it lets the
 * pools go.
 */
#include "src/model/battle/stage/ui/reward_drop_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/model/player/goods_enum.h"

namespace ns_scene_ingame {

bool reward_drop_list::show_reward(const ns_reward::reward_data* in_reward, engine::vec2 in_start,
                                       engine::vec2 in_end, const std::string& in_look) {
  ns_reward::reward_obj* drop = take(in_look);
  if (!drop) return false;
  // A refused drop has no complete handler yet and is not in showing_, so give_back is all the
  // undoing it needs.
  if (!drop->set_info(in_reward, in_start, in_end)) {
    give_back(drop, in_look);
    return false;
  }
  drop->game_obj().set_name("reward_obj");
  drop->complete.add(this, &reward_drop_list::onComplete);
  showing_.emplace_back(drop, in_look);
  return true;
}

int reward_drop_list::pool_count(const std::string& in_look) const {
  auto it = pools_.find(in_look);
  return it == pools_.end() ? 0 : it->second.count();
}

// Tries the look's pool first and instantiates the template when that yields nothing. The look
// "normal" gives the path "prefab/reward/ingame/normal".
ns_reward::reward_obj* reward_drop_list::take(const std::string& in_look) {
  if (auto it = pools_.find(in_look); it != pools_.end()) {
    if (auto* pooled = dynamic_cast<ns_reward::reward_obj*>(it->second.pop(0))) return pooled;
  }
  engine::game_object* made =
      engine::templates::instantiate(lang_mgr::fill_placeholder(TEMPLATE_PATH, 0, in_look), &game_obj());
  if (!made) return nullptr;
  auto* drop = made->get_component<ns_reward::reward_obj>();
  // An instance without a reward_obj could never be shown or pooled, so it is destroyed here
  // instead of staying under this object.
  if (!drop) made->destroy();
  return drop;
}

void reward_drop_list::give_back(ns_reward::reward_obj* in_obj, const std::string& in_look) {
  in_obj->hide();
  // operator[] creates the look's pool on the first return, which is why take and pool_count use
  // find and cope with a missing one.
  pools_[in_look].push(in_obj);
}

void reward_drop_list::onComplete(ns_reward::reward_obj* in_obj) {
  if (!in_obj) return;
  // show_reward adds the handler again on each use, so a reused drop would otherwise carry it
  // twice.
  in_obj->complete.remove(this, &reward_drop_list::onComplete);
  auto it = std::find_if(showing_.begin(), showing_.end(), [in_obj](const auto& s) { return s.first.get() == in_obj; });
  if (it == showing_.end()) return;
  // Copied before the erase, which destroys the string the iterator points to.
  const std::string look = it->second;
  showing_.erase(it);
  give_back(in_obj, look);
}

void reward_drop_list::awake() { battle_mgr::instance().event_reward_show.add(this, &reward_drop_list::onRewardShow); }

void reward_drop_list::onRewardShow(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end) {
  if (!in_reward) return;
  // The index is compared only for GOODS, since the same number under another reward type means
  // something else.
  const bool is_santa = in_reward->type() == ns_reward::reward_enum::type::GOODS &&
                        in_reward->index() == static_cast<int>(ns_goods::goods_enum::goods_type::SANTA_SLIME2);
  show_reward(in_reward, in_start, in_end, is_santa ? "santa_slime" : "normal");
}

void reward_drop_list::on_destroy() {
  battle_mgr::instance().event_reward_show.remove(this, &reward_drop_list::onRewardShow);
  for (auto& [drop, look] : showing_) {
    // The ref can be empty if the drop was destroyed first, so it is tested before its handler is
    // removed.
    if (ns_reward::reward_obj* obj = drop.get()) obj->complete.remove(this, &reward_drop_list::onComplete);
  }
  showing_.clear();
  for (auto& [look, pool] : pools_) pool.dispose();
  pools_.clear();
}

}  // namespace ns_scene_ingame
