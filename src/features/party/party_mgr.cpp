/*
 * Holds the half-finished deploy choice, builds party labels and opens the save, load and name
 * popups. A set_deploy call records its half, places the back-key entry and then raises its event;
 * reset_deploy clears both halves and takes the entry away. The two events carry no data, so a
 * listener reads the choice from this shared manager, which is why the fields are written before
 * the event is raised.
 */
#include "src/features/party/party_mgr.h"

#include "src/features/party/party_enum.h"
#include "src/features/party/party_popup_params.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party {

namespace {

// The type and the -1 must match the remove_item call in reset_deploy, or the entry would not be
// found there.
void push_deploy_entry() {
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->add_item(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY, -1);
  }
}

}  // namespace

party_mgr& party_mgr::instance() {
  // Built on first use; its construction also binds event_refresh to the player's party store.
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
  // The soldier half still has its old value at this point, so a slot listener that reads it sees
  // the choice from before the reset.
  if (in_need_dispatch) event_deploy_slot_select.raise();
  deploy_soldier_index_ = soldier_index::NONE;
  if (in_need_dispatch) event_deploy_soldier_select.raise();
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) {
    esc->remove_item(ns_input_checker::esc_input_enum::type::PARTY_DEPLOY, -1);
  }
  return true;
}

std::string party_mgr::str_party(scene_index in_scene_index, int in_set_index) const {
  if (in_scene_index == scene_index::NONE) return "";
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return "";
  const std::string name = scenes->str_name(in_scene_index);
  const std::string set = str_set_index(in_set_index);
  // In a PvP scene set 1 adds the defence label after a dash, while set 5 has no label and gives
  // the scene's name alone, as does any scene outside PvP.
  if (!scenes->is_pvp_scene(in_scene_index) || set.empty()) return name;
  return lang_mgr::fill_placeholders("{0}-{1}", {name, set});
}

std::string party_mgr::str_set_index(int in_set_index) {
  switch (in_set_index) {
    case party_enum::PVP_SET_INDEX_ATTACK:
      return lang_mgr::instance().get_text("SET_INDEX_ATTACK");
    case party_enum::PVP_SET_INDEX_DEFENSE:
      return lang_mgr::instance().get_text("SET_INDEX_DEFENSE");
    default:
      return "";
  }
}

bool party_mgr::show_save_popup(party_info* in_party) const {
  if (!in_party) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PARTY_SAVE,
                                              ns_popup::popup::with(party_params{in_party}));
}

bool party_mgr::show_load_popup(party_info* in_party) const {
  if (!in_party) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PARTY_LOAD,
                                              ns_popup::popup::with(party_params{in_party}));
}

bool party_mgr::show_party_name_set(int in_slot) const {
  // Slot 0 is a valid slot; only negative numbers are refused.
  if (in_slot < 0) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PARTY_NAME_SET,
                                              ns_popup::popup::with(slot_params{in_slot}));
}

}  // namespace ns_party
