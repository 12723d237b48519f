/*
 * Applies party changes to one side's store and converts that store to and from its saved bytes. A
 * change finds the party, checks that the side owns the soldier, lets party_info apply its rules
 * and then requests a save; the longer party_set also reports refusals and tells the battle and
 * the listeners. Loading rebuilds the parties through put_loaded_scenes and repairs slots that do
 * not fit. Both stores share this code, and the team tests keep saving and refreshing to the
 * player's side.
 */
#include "src/model/battle/party/party_info_mgr.h"

#include <any>
#include <memory>

#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_request.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_party::party_info_mgr_saved_data>;

namespace ns_party {

party_info_mgr* party_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<party_info_mgr>(in_team);
}

bool party_info_mgr::is_party(team_type in_team, scene_index in_scene_index, int in_set_index,
                              soldier_index in_soldier) {
  const party_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_party(in_scene_index, in_set_index, in_soldier);
}

bool party_info_mgr::is_party(scene_index in_scene_index, int in_set_index, soldier_index in_soldier) const {
  const party_info* party = get_party_info(in_scene_index, in_set_index);
  return party && party->is_party(in_soldier);
}

bool party_info_mgr::party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier) {
  party_info* party = in_slot < 0 ? nullptr : get_party_info(in_scene_index, in_set_index);
  if (!party) return false;
  // NONE skips the ownership lookup because it stands for emptying the slot.
  if (in_soldier != soldier_index::NONE && !ns_unit::soldier::soldier_info_mgr::get_item(team(), in_soldier)) {
    return false;
  }
  // The comparison depends on the order of party_set_result: refusals are 0 to 2, successes start
  // at 3, so a new refusal must be numbered below SUCC and this limit moved with it. The minimum
  // rule is switched off here, so the last member can be taken out.
  if (party->party_set(in_slot, in_soldier, false, false) <= party_info::party_set_result::FAIL_FULL) return false;
  save(false);
  return true;
}

bool party_info_mgr::party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier,
                               bool in_need_after_process, bool in_use_notice, bool in_use_fail_notice) {
  (void)in_use_notice;
  party_info* party = in_slot < 0 ? nullptr : get_party_info(in_scene_index, in_set_index);
  // Starting from FAIL sends a missing party or a soldier not owned down the same path as a
  // refusal by the rules.
  party_info::party_set_result result = party_info::party_set_result::FAIL;
  const bool owned = in_soldier == soldier_index::NONE ||
                     ns_unit::soldier::soldier_info_mgr::get_item(team(), in_soldier) != nullptr;
  if (party && owned) result = party->party_set(in_slot, in_soldier, false, false);
  if (result <= party_info::party_set_result::FAIL_FULL) {
    if (in_use_fail_notice) {
      auto& notices = ns_notice::notice_mgr::instance();
      // FAIL_FULL can come only from the party's own answer, so party is not null where its
      // maximum is read below.
      if (result == party_info::party_set_result::FAIL_FULL) {
        notices.show_error_notice_using_str(lang_mgr::fill_placeholder(
            lang_mgr::instance().get_text("PARTY_FULL_NOTICE"), 0, std::to_string(party->max_party_count())));
      } else {
        notices.show_error_notice("ERROR_NONE");
      }
    }
    return false;
  }
  save(false);
  // The party has already changed here, so the buffs and the listeners work from the new members.
  // For another side the change still counts as a success, without these steps.
  if (in_need_after_process && team() == team_type::MY_TEAM) {
    game_info_mgr::instance().set_need_change_ingame(true);
    refresh_global_buff(in_scene_index);
    // The set goes out as the caller gave it, so a listener can receive a negative number meaning
    // the current set.
    dispatch_refresh(in_scene_index, in_set_index, in_slot);
  }
  return true;
}

bool party_info_mgr::set_current_set_index(scene_index in_scene_index, int in_set_index) {
  // A set the scene lacks is refused (nothing saved); a negative one names the current set.
  const scene_sets* sets = get_scene(in_scene_index);
  if (!sets || (in_set_index >= 0 && !sets->items.has_item(in_set_index))) return false;
  // The base class name is required: this method hides the base one, and an unqualified call would
  // call itself without end.
  if (!scene_set_store::set_current_set_index(in_scene_index, in_set_index)) return false;
  save(false);
  return true;
}

bool party_info_mgr::refresh_global_buff(scene_index in_scene_index) {
  // The soldiers' team-wide buffs follow the scene's current set, whichever set changed.
  if (team() != team_type::MY_TEAM) return false;
  return ns_unit::soldier::soldier_mgr::instance().refresh_global_buff(in_scene_index, team(), false, true, false);
}

bool party_info_mgr::dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot) const {
  // With nobody listening no timer is started.
  if (event_refresh.empty()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  // Without a frame loop the listeners hear the change at once.
  if (!t) return event_refresh.raise(in_scene_index, in_set_index, in_slot);
  const refresh_args args{in_scene_index, in_set_index, in_slot};
  const team_type side = team();
  // The callback keeps the side rather than this store's address and looks the store up again when
  // it runs.
  return t->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_PARTY, 1,
      [side](const obj_list& in_list) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so an unexpected argument list raises nothing.
        const auto* last = in_list && in_list->size() == 1 ? std::any_cast<refresh_args>(&in_list->front()) : nullptr;
        const party_info_mgr* mgr = get_info_mgr(side);
        if (last && mgr) mgr->event_refresh.raise(last->scene, last->set, last->slot);
      },
      std::make_shared<std::vector<std::any>>(std::vector<std::any>{args}), true);
}

// --- save contract ---

bool party_info_mgr::reset() {
  // init also clears did_load_, so a reset store counts as one that has read no record. The result
  // is true even where save declines, as it does for the opponent.
  init();
  save(false);
  return true;
}

// Collects the scenes with their current set and the slots of each party; scenes or sets that
// cannot be found are left out of the record.
std::vector<std::uint8_t> party_info_mgr::save_to_data() {
  saved_data data;
  for (scene_index scene : index_list()) {
    const scene_sets* sets = get_scene(scene);
    if (!sets) continue;
    auto record = std::make_shared<party_scene_record>();
    record->current_set_index = sets->current_set_index;
    for (int key : sets->items.index_list()) {
      const auto party = sets->items.get_item(key);
      if (!party) continue;
      record->items.add(key, std::make_shared<party_info_record>(party_info_record{
                                 party->scene_index(), party->set_index(), party->max_party_count(), party->party_items()}));
    }
    data.items.add(scene, std::move(record));
  }
  return serializer::ObjectToByteArraySerialize(data);
}

// Decodes the bytes fully and discards the result, so a check costs as much as the decoding but
// leaves the store as it is.
bool party_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool party_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  const std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // Decoding finishes before the store is touched, so unreadable bytes leave both the parties and
  // did_load_ alone.
  if (!loaded) return false;
  const bool changed = put_loaded_scenes(
      *loaded, [](scene_index in_scene, int in_set, const party_info_record* in_saved, bool& io_changed) {
        auto party = std::make_shared<party_info>(in_scene, in_set);
        // Without a saved record the party keeps the empty slots of its constructor. The flag is
        // raised but not cleared here, so a repair in one set is not lost when the next one fits.
        if (in_saved && party->put_saved_slots(in_saved->party_items)) io_changed = true;
        return party;
      });
  did_load_ = true;
  // The answer of save is ignored: a repaired opponent's record is not written back, yet the load
  // still succeeds.
  if (changed) save(false);
  return true;
}

bool party_info_mgr::save(bool in_is_direct) {
  // The other methods call save without asking whose store this is, so this test is what keeps an
  // opponent's parties out of the player's save.
  if (team() != team_type::MY_TEAM) return false;
  return save_request::request(ns_save_data::save_data_enum::type::PARTY, ns_timer::timer_enum::type::SAVE_DELAY_PARTY,
                               SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_party
