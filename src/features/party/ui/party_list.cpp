/*
 * Draws one party as a row of pictures and redraws it when party_mgr reports a change. The row
 * remembers only team, scene and set; each later refresh looks the party up again in that team's
 * store.
 */
#include "src/features/party/ui/party_list.h"

#include "src/features/party/party_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/app/sound/sound_helper.h"

namespace ns_party {

namespace {

// The soldier manage popup's own tab (its MANAGE type).
constexpr int SOLDIER_MANAGE_TYPE_MANAGE = 0;

}  // namespace

void party_list::awake() { add_event(); }

bool party_list::add_event() {
  // The base result guards the subscription, so the handler is added and removed in step with the
  // base's own state.
  if (!ComponentCustomCallback::add_event()) return false;
  party_mgr::instance().event_refresh.add(this, &party_list::onPartyRefresh);
  return true;
}

bool party_list::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  party_mgr::instance().event_refresh.remove(this, &party_list::onPartyRefresh);
  return true;
}

bool party_list::set_info(team_type in_team, scene_index in_scene_index, int in_set_index) {
  team_ = in_team;
  scene_index_ = in_scene_index;
  set_index_ = in_set_index;
  return refresh();
}

// The party pointer is used for this one drawing and not kept. Later events go through refresh(),
// which searches the player's store by the scene and set copied here.
bool party_list::set_info(const party_info* in_party) {
  if (!in_party || items_.empty()) return false;
  team_ = team_type::MY_TEAM;
  scene_index_ = in_party->scene_index();
  set_index_ = in_party->set_index();
  return refresh(in_party);
}

bool party_list::refresh() {
  const party_info_mgr* store = party_info_mgr::get_info_mgr(team_);
  const party_info* party = store ? store->get_party_info(scene_index_, set_index_) : nullptr;
  return party && refresh(party);
}

bool party_list::refresh(const party_info* in_party) {
  if (!in_party || in_party->party_index_list().empty()) return false;
  const int slot_count = static_cast<int>(in_party->party_index_list().size());
  for (int slot : in_party->party_index_list()) {
    if (slot < 0) continue;
    // Mirrors slots onto pictures: with five slots, slot 0 goes to picture 4 and slot 4 to picture
    // 0. A negative entry is skipped but still counts in slot_count.
    ns_pic::pic_soldier* pic = get_item(slot_count - 1 - slot);
    if (!pic) break;
    const auto soldier = in_party->get_party_soldier_index(slot);
    // An empty slot shows no picture.
    util_mgr::instance().set_visible_obj(&pic->game_obj(), soldier != ns_unit::soldier::soldier_enum::index::NONE);
    // Runs for empty slots too, so a hidden picture holds NONE and not the soldier it showed
    // before.
    pic->set_info(soldier, team_, scene_index_, set_index_);
  }
  return true;
}

ns_pic::pic_soldier* party_list::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_index)].get();
}

void party_list::onPartyRefresh(scene_index in_scene_index, int in_set_index, int in_slot) {
  (void)in_slot;
  if (team_ != team_type::MY_TEAM) return;
  // Scene NONE and a negative set match every row. An event for this row's scene with set 2
  // redraws it only if it is bound to set 2, while (NONE, -1) always passes both tests.
  if (in_scene_index != scene_index::NONE && in_scene_index != scene_index_) return;
  if (in_set_index >= 0 && in_set_index != set_index_) return;
  refresh();
}

// Rows of other teams ignore the tap before the sound plays. The popup gets the bound scene and
// set with no soldier chosen.
void party_list::onClick() {
  if (team_ != team_type::MY_TEAM) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::soldier::soldier_mgr::instance().show_manage(ns_popup::popup_enum::layer::POPUP, scene_index_, set_index_,
                                                        SOLDIER_MANAGE_TYPE_MANAGE,
                                                        ns_unit::soldier::soldier_enum::index::NONE);
}

}  // namespace ns_party
