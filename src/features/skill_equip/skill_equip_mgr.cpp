/*
 * Keeps the deploy choice and tells the views about it through events. Each pick adds the back-key
 * entry, and reset_deploy clears both picks and removes it. A field is written before its event is
 * raised, so listeners that read it back see the new value. Slot redraws go through the timer
 * instead.
 */
#include "src/features/skill_equip/skill_equip_mgr.h"

#include <any>
#include <vector>

#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/game/timer.h"
#include "src/features/quest/quest_info_mgr.h"

namespace ns_skill_equip {

namespace {

using esc_type = ns_input_checker::esc_input_enum::type;

// The timer hands its callback a list of std::any, so the three values travel as one struct and
// are recovered with a single cast.
struct refresh_args {
  skill_equip_mgr::scene_index scene;
  int set;
  int slot;
};

}  // namespace

skill_equip_mgr& skill_equip_mgr::instance() {
  static skill_equip_mgr mgr;
  return mgr;
}

bool skill_equip_mgr::set_deploy_slot_info(int in_slot) {
  deploy_slot_ = in_slot;
  event_deploy_slot_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->add_item(esc_type::SKILL_DEPLOY, -1);
  return true;
}

bool skill_equip_mgr::set_deploy_skill(index in_index) {
  deploy_skill_hero_index_ = in_index;
  event_deploy_skill_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->add_item(esc_type::SKILL_DEPLOY, -1);
  return true;
}

bool skill_equip_mgr::reset_deploy() {
  // Both picks are cleared whichever was made. During the slot event the skill is still held; only
  // at the second event are both gone.
  deploy_slot_ = -1;
  event_deploy_slot_select.raise();
  deploy_skill_hero_index_ = index::NONE;
  event_deploy_skill_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->remove_item(esc_type::SKILL_DEPLOY, -1);
  ns_quest::quest_info_mgr::instance().set_step(ns_quest::quest_enum::index::SKILL_EQUIP,
                                                ns_quest::quest_enum::step::SKILL_EQUIP_ENTRY);
  return true;
}

bool skill_equip_mgr::dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot) {
  if (event_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event is raised at once, so the redraw is not lost.
  if (!timer) return event_refresh.raise(in_scene_index, in_set_index, in_slot);
  auto list = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{refresh_args{in_scene_index, in_set_index, in_slot}});
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_SKILL_EQUIP, 1,
      [](const obj_list& in_list) {
        if (!in_list || in_list->empty()) return;
        if (const auto* args = std::any_cast<refresh_args>(&in_list->front())) {
          skill_equip_mgr::instance().event_refresh.raise(args->scene, args->set, args->slot);
        }
      },
      list, true);
}

}  // namespace ns_skill_equip
