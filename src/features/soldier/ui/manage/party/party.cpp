/*
 * Keeps the party panel in step with the soldier and party managers. Waking subscribes three
 * handlers; the soldier and party ones go through rebuild_or_stale, which either rebuilds at once
 * or sets need_refresh_ for show to pick up. A change of the deploy selection takes a lighter path
 * that leaves the rows' data alone.
 */
#include "src/features/soldier/ui/manage/party/party.h"

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::party {

void party::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, txt_help_.get(), "txt_help");
  u.check_null(TAG, txt_party_buff_.get(), "txt_party_buff");
  add_event();
}

bool party::add_event() {
  // The base class decides whether the events may be added; when it answers false no handler is
  // subscribed. remove_event follows the same pattern, and the two must list the same handlers.
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.add(this, &party::onSoldierRefresh);
  auto& mgr = ns_party::party_mgr::instance();
  mgr.event_refresh.add(this, &party::onPartyRefresh);
  mgr.event_deploy_soldier_select.add(this, &party::onDeploySoldierSelect);
  return true;
}

bool party::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.remove(this, &party::onSoldierRefresh);
  auto& mgr = ns_party::party_mgr::instance();
  mgr.event_refresh.remove(this, &party::onPartyRefresh);
  mgr.event_deploy_soldier_select.remove(this, &party::onDeploySoldierSelect);
  return true;
}

bool party::show(scene_index_t in_scene_index, int in_set_index) {
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  if (need_refresh_) refresh();
  return true;
}

bool party::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool party::refresh() {
  // Cleared here and not in show, so a direct refresh also counts and the next show does not
  // rebuild again.
  need_refresh_ = false;
  make_list();
  set_help();
  refresh_party_buff();
  return true;
}

// False without a list, and also for scene NONE, which make_items refuses.
bool party::make_list() { return list_ && list_->make_items(scene_index_, set_index_); }

bool party::refresh_list() { return list_ && list_->refresh(nullptr); }

bool party::set_help() {
  if (!txt_help_) return false;
  const lang_mgr& lang = lang_mgr::instance();
  std::string text;
  if (ns_party::party_mgr::instance().is_deploy_soldier_mode()) {
    text = lang.get_text("PARTY_DEPLOY_HELP");
  } else {
    text = lang.get_text("PARY_MEMBER_HELP");
    // Outside GAME the party's label is added in brackets: a help text "Help" and a label "A" give
    // "Help(A)". An empty label leaves the text without brackets.
    if (scene_index_ != scene_index_t::GAME) {
      const std::string label = ns_party::party_mgr::instance().str_party(scene_index_, set_index_);
      if (!label.empty()) text = lang_mgr::fill_placeholders("{0}({1})", {text, label});
    }
  }
  return util_mgr::instance().set_text(txt_help_.get(), text, "");
}

bool party::refresh_party_buff() {
  if (!txt_party_buff_) return false;
  const auto bonuses =
      ns_party::party_mgr::instance().make_party_buff(scene_index_, ns_team::team_enum::team_type::MY_TEAM);
  std::string text;
  if (bonuses) {
    const auto& abilities = ns_ability::ability_mgr::instance();
    for (const auto& bonus : *bonuses) {
      const std::string line =
          bonus ? abilities.str_ability_using_data(bonus.get(), -1, ns_skill::skill_enum::index::NONE, "", false, true) : "";
      // A null bonus or one without text is skipped, so no blank lines appear. "A", an empty one
      // and "B" give two lines, and if nothing remains the help text takes the place of the list.
      if (line.empty()) continue;
      text = text.empty() ? line : lang_mgr::fill_placeholders("{0}\n{1}", {text, line});
    }
  }
  if (text.empty()) text = lang_mgr::instance().get_text("PARTY_BUFF_HELP");
  return util_mgr::instance().set_text(txt_party_buff_.get(), text, "");
}

void party::onSaveClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_party::party_mgr::instance().show_save_popup(
      ns_party::party_info_mgr_my::instance().get_party_info(scene_index_, set_index_));
}

void party::onLoadClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_party::party_mgr::instance().show_load_popup(
      ns_party::party_info_mgr_my::instance().get_party_info(scene_index_, set_index_));
}

// Shown means active in the hierarchy and enabled, so a panel under an inactive parent counts as
// hidden. Several changes while hidden set the same flag and cost a single rebuild.
void party::rebuild_or_stale() {
  if (is_shown()) {
    refresh();
  } else {
    need_refresh_ = true;
  }
}

void party::onSoldierRefresh(ns_unit::soldier::soldier_enum::index in_index) {
  (void)in_index;
  rebuild_or_stale();
}

// The event's party is not compared with the one on the panel; a change to another party rebuilds
// it too.
void party::onPartyRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot) {
  (void)in_scene_index;
  (void)in_set_index;
  (void)in_slot;
  rebuild_or_stale();
}

// Runs whether or not the panel is shown and leaves need_refresh_ as it is, so a rebuild already
// due still happens at the next show.
void party::onDeploySoldierSelect() {
  set_help();
  refresh_list();
  refresh_party_buff();
}

}  // namespace ns_soldier::manage::party
