#include "src/features/skill_equip/skill_equip_mgr.h"

#include "src/app/shell/esc_input_checker.h"

namespace ns_skill_equip {

namespace {

using esc_type = ns_input_checker::esc_input_enum::type;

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
  deploy_slot_ = -1;
  event_deploy_slot_select.raise();
  deploy_skill_hero_index_ = index::NONE;
  event_deploy_skill_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->remove_item(esc_type::SKILL_DEPLOY, -1);
  return true;
}

}  // namespace ns_skill_equip
