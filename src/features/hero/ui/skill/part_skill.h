// ns_hero::manage::skill::part_skill: the SKILL tab of the hero manage popup: the hero skill tree
// as a grid of tiers by trees, four filter tabs that dim the other kinds of skill, and the
// proficiency panel. A tap on a skill opens its brief or completes a slot deployment begun in the
// overview. Each selection starts unfiltered; skill and slot changes rebuild the rows while shown.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/services/game/scene_enum.h"
#include "src/features/hero/ui/skill/list.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_hero::manage::skill {

class part_skill : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_hero.manage.skill.part_skill";
  using type = visible_type;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;
  // [scene, set]: the filter back at ALL and the rows rebuilt; false for a short list.
  bool refresh(const obj_list& in_obj_list) override;

  void onClickTab(type in_type);
  bool make_list();
  bool set_list_visible_type();
  // ALL without filter tabs.
  type current_type() const;

  void onSkillEquipRefresh(ns_scene::scene_enum::index in_scene_index, int in_set_index, int in_slot);
  void onDeploySlotSelect();
  void onSkillHeroRefresh(ns_skill_hero::skill_hero_enum::index in_index);

  void set_list(list* in_list) { list_ = in_list; }
  list* get_list() const { return list_.get(); }
  part_base<type>* tabs() const { return part_base_.get(); }
  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy(); }

  engine::ref<list> list_;
  std::unique_ptr<part_base<type>> part_base_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_hero::manage::skill
