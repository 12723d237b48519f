// ns_skill_equip::skill_equip_mgr: the skill slots' facade for the screens: equipping through its
// util_equip, the half-made "deploy" choice of the hero manage screens (a slot picked first, or a
// skill picked first), the back-key entry that cancels it and the events that redraw the views.
// Only the player's sets change here. Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/features/skill_equip/util_equip.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_equip {

class skill_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_mgr";
  using index = ns_skill_hero::skill_hero_enum::index;
  using scene_index = ns_scene::scene_enum::index;

  static skill_equip_mgr& instance();

  // A slot of a set changed (scene, set, slot).
  ns_custom::event<void(scene_index, int, int)> event_refresh;
  ns_custom::event<void()> event_deploy_slot_select;
  ns_custom::event<void()> event_deploy_skill_select;

  // util_equip::equip_set; true when the slot changed.
  bool equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index, bool in_need_notice,
                 bool in_need_dispatch) {
    return util_equip_ ? util_equip_->equip_set(in_scene_index, in_set_index, in_slot, in_index, in_need_notice,
                                                in_need_dispatch)
                       : false;
  }
  const ns_skill_equip::util_equip* util_equip() const { return util_equip_.get(); }

  // Picks a slot or a skill first (raising its event) and puts SKILL_DEPLOY on top of the
  // back-key stack; true.
  bool set_deploy_slot_info(int in_slot);
  bool set_deploy_skill(index in_index);
  // Leaves deploy mode: slot and skill cleared (each with its event), no SKILL_DEPLOY entry left
  // on the back-key stack, and the skill-equip quest's guide back at its entry; true.
  bool reset_deploy();

  // Raises refresh one frame later (a later change in the same frame replaces this one); false
  // when nobody listens.
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot);
  // At once; false when nobody listens.
  bool dispatch_deploy_slot_select() const { return event_deploy_slot_select.raise(); }
  bool dispatch_deploy_skill_select() const { return event_deploy_skill_select.raise(); }

  int deploy_slot() const { return deploy_slot_; }
  index deploy_skill_hero_index() const { return deploy_skill_hero_index_; }
  bool is_deploy_slot_mode() const { return deploy_slot_ >= 0; }
  bool is_deploy_skill_mode() const { return deploy_skill_hero_index_ != index::NONE; }

 private:
  skill_equip_mgr() : util_equip_(std::make_unique<ns_skill_equip::util_equip>()) {}

  int deploy_slot_ = -1;
  index deploy_skill_hero_index_ = index::NONE;
  std::unique_ptr<ns_skill_equip::util_equip> util_equip_;
};

}  // namespace ns_skill_equip
