// ns_skill_equip::skill_equip_mgr: the half-made "deploy" choice of the hero manage screens (a slot
// picked first, or a skill picked first), the back-key entry that cancels it and the events that
// redraw the views. Plain process-wide manager, main thread only.
// least form: no equipping with its checks and notices (they come with the skill slot rules).
#pragma once

#include "src/core/event.h"
#include "src/features/skill_hero/skill_hero_enum.h"

namespace ns_skill_equip {

class skill_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_mgr";
  using index = ns_skill_hero::skill_hero_enum::index;

  static skill_equip_mgr& instance();

  ns_custom::event<void()> event_deploy_slot_select;
  ns_custom::event<void()> event_deploy_skill_select;

  // Picks a slot or a skill first and puts SKILL_DEPLOY on top of the back-key stack; true.
  bool set_deploy_slot_info(int in_slot);
  bool set_deploy_skill(index in_index);
  // Leaves deploy mode: slot and skill cleared (each with its event), no SKILL_DEPLOY entry left
  // on the back-key stack; true.
  bool reset_deploy();

  int deploy_slot() const { return deploy_slot_; }
  index deploy_skill_hero_index() const { return deploy_skill_hero_index_; }
  bool is_deploy_slot_mode() const { return deploy_slot_ >= 0; }
  bool is_deploy_skill_mode() const { return deploy_skill_hero_index_ != index::NONE; }

 private:
  skill_equip_mgr() = default;

  int deploy_slot_ = -1;
  index deploy_skill_hero_index_ = index::NONE;
};

}  // namespace ns_skill_equip
