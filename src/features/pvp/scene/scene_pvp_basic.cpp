/*
 * Puts the PvP battle scene together and brings each reset back to the same start. init_internal
 * makes the brain, the controller and the UI holder; reset picks the sets of both sides before the
 * base reset runs; set_state_after_reset then sends the brain to SETTING, from where the states
 * carry the battle on.
 */
#include "src/features/pvp/scene/scene_pvp_basic.h"

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/pvp/pvp_enum.h"
#include "src/features/pvp/scene/controller.h"
#include "src/features/pvp/scene/game_data.h"
#include "src/features/pvp/scene/states.h"
#include "src/features/pvp/scene/ui_scene.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/services/app/sound/sound_mgr.h"

namespace ns_scene_pvp_basic {

namespace {
using scene_index = ns_scene::scene_enum::index;
}  // namespace

// Defaulted here and not in the header, where the scenery and the UI holder are merely
// forward-declared; here their full types are known.
scene_pvp_basic::~scene_pvp_basic() = default;

void scene_pvp_basic::set_background(ns_scene_dungeon::background* in_background) { background_ = in_background; }

ns_scene_pvp_basic::controller* scene_pvp_basic::controller_concrete() const {
  return dynamic_cast<ns_scene_pvp_basic::controller*>(controller_.get());
}

bool scene_pvp_basic::init_internal() {
  brain_ = std::make_unique<ns_scene_pvp_basic::brain>(this);
  controller_ = ns_scene_ingame::controller_abstract::make<ns_scene_pvp_basic::controller>(this);
  ui_scene_ = ns_custom::callback::CustomCallback::make<ui_scene>(true);
  ui_scene_->add_event();
  return true;
}

// All five managers get the same index under the PVP_BASIC scene, since a side with one of them
// left out could fight with the party of one set and the equipment of another. The check comes
// first, so a refused call, such as index -1, changes none of them.
bool scene_pvp_basic::reset_set_index(team_type in_team, int in_set_index) {
  if (in_team == team_type::NONE || in_set_index < 0) return false;
  const scene_index scene = scene_index::PVP_BASIC;
  ns_party::party_info_mgr::set_current_set_index(in_team, scene, in_set_index);
  ns_equipment_equip::equipment_equip_info_mgr::set_current_set_index(in_team, scene, in_set_index);
  ns_berserker_equip::berserker_equip_info_mgr::set_current_set_index(in_team, scene, in_set_index);
  ns_skill_equip::skill_equip_info_mgr::set_current_set_index(in_team, scene, in_set_index);
  ns_badge_equip::badge_equip_info_mgr::set_current_set_index(in_team, scene, in_set_index);
  return true;
}

bool scene_pvp_basic::reset(bool in_use_reset_time) {
  reset_set_index(team_type::MY_TEAM, ns_pvp::pvp_enum::SET_INDEX_ATTACK);
  reset_set_index(team_type::ENEMY_TEAM, ns_pvp::pvp_enum::SET_INDEX_DEFENSE);
  return scene_ingame_abstract::reset(in_use_reset_time);
}

bool scene_pvp_basic::set_state_after_reset(bool in_use_reset_time) {
  (void)in_use_reset_time;
  // NONE lets the flow restart from whatever state is current, as a reset can also come in the
  // middle of a battle.
  return change_state(state_type::SETTING, state_type::NONE);
}

bool scene_pvp_basic::next_stage() {
  // This path does not go through reset, so it does not itself select the sets again.
  reset_basic_info(true);
  return set_state_after_reset(false);
}

bool scene_pvp_basic::refresh_sound() {
  ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance();
  return sounds && sounds->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false);
}

void scene_pvp_basic::dispose() {
  // The base is disposed of while the UI holder still exists. Clearing the pointer afterwards
  // makes a second dispose skip the UI part.
  scene_ingame_abstract::dispose();
  if (ui_scene_) {
    ui_scene_->dispose();
    ui_scene_.reset();
  }
}

}  // namespace ns_scene_pvp_basic
