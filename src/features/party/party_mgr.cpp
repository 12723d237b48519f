#include "src/features/party/party_mgr.h"

#include "src/services/app/shell/esc_input_checker.h"

namespace ns_party {

namespace {

void push_deploy_entry() {
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->add_item(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY, -1);
  }
}

}  // namespace

party_mgr& party_mgr::instance() {
  static party_mgr mgr;
  return mgr;
}

bool party_mgr::set_deploy_slot(scene_index in_scene_index, int in_set_index, int in_slot, bool in_need_dispatch) {
  deploy_scene_index_ = in_scene_index;
  deploy_set_index_ = in_set_index;
  deploy_slot_ = in_slot;
  push_deploy_entry();
  if (in_need_dispatch) event_deploy_slot_select.raise();
  return true;
}

bool party_mgr::set_deploy_soldier(soldier_index in_soldier, bool in_need_dispatch) {
  deploy_soldier_index_ = in_soldier;
  push_deploy_entry();
  if (in_need_dispatch) event_deploy_soldier_select.raise();
  return true;
}

bool party_mgr::reset_deploy(bool in_need_dispatch) {
  deploy_scene_index_ = scene_index::NONE;
  deploy_set_index_ = -1;
  deploy_slot_ = -1;
  if (in_need_dispatch) event_deploy_slot_select.raise();
  deploy_soldier_index_ = soldier_index::NONE;
  if (in_need_dispatch) event_deploy_soldier_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->remove_item(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY, -1);
  }
  return true;
}

}  // namespace ns_party
