// ns_skill_hero::skill_hero_mgr: the hero skill facade: the table lookup and the brief
// panel's hide request (which the back key raises). Plain process-wide manager, main thread only.
// least form: no buying, level-ups or team buff (they come with the skill tree's rules).
#pragma once

#include <memory>

#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/core/event.h"
#include "src/features/skill_hero/skill_hero_data.h"

namespace ns_skill_hero {

class skill_hero_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_hero.skill_hero_mgr";

  static skill_hero_mgr& instance();

  ns_custom::event<void()> event_brief_hide;

  // Null for NONE or a skill without a row.
  std::shared_ptr<skill_hero_data> get_data(skill_hero_enum::index in_index) const;
  // Whether the side may use the skill now: never without a row; a skill bound to no berserker
  // form always; one bound to a form only while the side's current set of the current scene
  // equips that form and, when asked, while the side's berserker mode runs.
  bool is_proper(ns_team::team_enum::team_type in_team, skill_hero_enum::index in_index,
                 bool in_is_check_berserker_ing) const;
  bool is_proper_berserker(ns_team::team_enum::team_type in_team, const skill_hero_data* in_data,
                           bool in_is_check_berserker_ing) const;
  // Asks the skill brief to hide; false when nobody listens.
  bool dispatch_brief_hide() const { return event_brief_hide.raise(); }

  // Rebuilds the team-wide buff part SKILL_HERO (the slot skills' passives join with the skill tree's rules);
  // in_is_direct has no delay to skip yet; false (store untouched) for scene or side NONE, or unforced for a scene
  // built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force, bool in_is_direct);

 private:
  skill_hero_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::SKILL_HERO};
};

}  // namespace ns_skill_hero
