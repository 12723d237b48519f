// ns_hero::manage::overview::skill_overview: the overview's panel on the skill tab: the three
// skill slots of the popup's scene and set, where a skill is dropped during deployment.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/services/game/scene_enum.h"
#include "src/features/hero/ui/overview/skill_equip_list.h"

namespace ns_hero::manage::overview {

class skill_overview : public engine::component {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.skill_overview";
  using scene_index_t = ns_scene::scene_enum::index;

  // Every slot takes the scene and set, then redraws; false without the list or its slots.
  bool set_equip_list(scene_index_t in_scene_index, int in_set_index);
  bool refresh(scene_index_t in_scene_index, int in_set_index) { return set_equip_list(in_scene_index, in_set_index); }

  void set_equip_list_widget(skill_equip_list* in_list) { equip_list_ = in_list; }
  skill_equip_list* equip_list() const { return equip_list_.get(); }

 private:
  engine::ref<skill_equip_list> equip_list_;
};

}  // namespace ns_hero::manage::overview
