// ns_scene_ingame::reward_drop_list: the drops of a battle scene's reward routine. It shows a
// reward as a drop object of a look (the template "prefab/reward/ingame/{0}"), taken from that
// look's pool or made, and when the drop reports complete it hides it and puts it back. A drop
// that refuses the reward goes straight back. A scene component of the battle scene; its drops
// live under its object. It shows every reward the battle's reward utility hands out
// (battle_mgr's reward_show): the santa_slime look for SANTA_SLIME2 goods, else the normal one.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/framework/core/pool_abstract.h"
#include "src/model/player/reward_data.h"
#include "src/model/player/ui/reward_obj/reward_obj.h"

namespace ns_scene_ingame {

class reward_drop_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.reward_drop_list";
  static constexpr const char* TEMPLATE_PATH = "prefab/reward/ingame/{0}";

  // A drop of the reward in that look, moving from start to end; false when no drop of that look
  // can be made or it refuses the reward.
  bool show_reward(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end,
                   const std::string& in_look);
  // Drops of a look waiting in its pool; drops showing now.
  int pool_count(const std::string& in_look) const;
  int showing_count() const { return static_cast<int>(showing_.size()); }
  void onRewardShow(const ns_reward::reward_data* in_reward, engine::vec2 in_start, engine::vec2 in_end);

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  ns_reward::reward_obj* take(const std::string& in_look);
  void give_back(ns_reward::reward_obj* in_obj, const std::string& in_look);
  void onComplete(ns_reward::reward_obj* in_obj);

  std::unordered_map<std::string, ns_pool::pool_abstract> pools_;
  std::vector<std::pair<engine::ref<ns_reward::reward_obj>, std::string>> showing_;
};

}  // namespace ns_scene_ingame
