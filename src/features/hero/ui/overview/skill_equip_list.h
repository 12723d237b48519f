// ns_hero::manage::overview::skill_equip_list: the overview's three skill slots, made from the
// row template in slot order and redrawn (while shown) when a slot, the waiting skill or an owned
// skill changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/hero/ui/overview/skill_equip_item.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_hero::manage::overview {

class skill_equip_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_hero.manage.overview.skill_equip_list";
  static constexpr int SLOT_COUNT = 3;
  static constexpr float SLOT_SPACING = 140.0f;
  using scene_index_t = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;

  // The three slots made anew from the template (for the last scene and set given); false
  // without it.
  bool make_items();
  // Every slot destroyed (and the list emptied when in_is_null).
  void dispose_items(bool in_is_null);
  void refresh_items();
  void set_default_info(scene_index_t in_scene_index, int in_set_index);

  void onSkillEquipRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot);
  void onDeploySkillSelect();
  void onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index in_index);

  // The template object name the slots are made from.
  void set_prefab_equip_item(std::string in_name) { prefab_equip_item_ = std::move(in_name); }
  const std::vector<engine::ref<skill_equip_item>>& items() const { return items_; }
  skill_equip_item* get_item(int in_slot) const;

 protected:
  void awake() override;
  void start() override;

 private:
  bool is_shown() const;

  std::string prefab_equip_item_;
  std::vector<engine::ref<skill_equip_item>> items_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage::overview
