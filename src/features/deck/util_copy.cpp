/*
 * Copies set 0 of one scene into a set of another, store by store, then asks for one overall save
 * and shows one notice for the result. The four part copies differ only in the store and getter
 * they hand to a shared template, and each saves its own store only after its clone succeeded.
 */
#include "src/features/deck/util_copy.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_deck {

namespace {

// Checked in copy, so that a bad pair ends without save or notice, and again in copy_sets, because
// the part copies are public and can be called directly.
bool is_copy_enable(util_copy::scene_index in_from, util_copy::scene_index in_to) {
  using scene_index = util_copy::scene_index;
  return in_from != scene_index::NONE && in_to != scene_index::NONE && in_from != in_to;
}

// The source is always set 0 of the from scene, the target the named set (or the current one).
template <class Store, class Get>
bool copy_sets(Store& in_store, Get in_get, util_copy::scene_index in_from, util_copy::scene_index in_to,
               int in_set_index) {
  if (!is_copy_enable(in_from, in_to)) return false;
  // The getter may be a member of the store's base class, which is how the player's store is read
  // through the general manager's function.
  const auto* source = (in_store.*in_get)(in_from, 0);
  auto* target = (in_store.*in_get)(in_to, in_set_index);
  // Both sets must exist before the clone, so a missing one leaves the target untouched.
  if (!source || !target) return false;
  return target->clone(source);
}

}  // namespace

bool util_copy::copy(scene_index in_from, scene_index in_to, int in_set_index) {
  if (!is_copy_enable(in_from, in_to)) return false;
  // Every part is tried whatever the others answer.
  const bool party = copy_party(in_from, in_to, in_set_index);
  // Each result goes into its own variable first; chaining the calls with && would skip the parts
  // after a failure.
  const bool equipment = copy_equipment(in_from, in_to, in_set_index);
  const bool skill = copy_skill(in_from, in_to, in_set_index);
  const bool berserker = copy_berserker(in_from, in_to, in_set_index);
  // Asked for even after a failure, since the other parts may have changed their stores.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  // One refusal is enough for the error: with party, equipment and skill copied and berserker
  // refused, the three copies stay but the answer is false.
  if (!(party && equipment && skill && berserker)) {
    notices.show_error_notice_using_str(lang_mgr::instance().get_text("DECK_COPY_FAIL"));
    return false;
  }
  notices.show_notice(lang_mgr::instance().get_text("DECK_COPY_COMPLETE"));
  return true;
}

bool util_copy::copy_party(scene_index in_from, scene_index in_to, int in_set_index) {
  auto& store = ns_party::party_info_mgr_my::instance();
  if (!copy_sets(store, &ns_party::party_info_mgr::get_party_info, in_from, in_to, in_set_index)) return false;
  store.save(false);
  return true;
}

bool util_copy::copy_equipment(scene_index in_from, scene_index in_to, int in_set_index) {
  auto& store = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  if (!copy_sets(store, &ns_equipment_equip::equipment_equip_info_mgr::get_equip_info, in_from, in_to, in_set_index)) {
    return false;
  }
  store.save(false);
  return true;
}

bool util_copy::copy_skill(scene_index in_from, scene_index in_to, int in_set_index) {
  auto& store = ns_skill_equip::skill_equip_info_mgr_my::instance();
  if (!copy_sets(store, &ns_skill_equip::skill_equip_info_mgr::get_equip_info, in_from, in_to, in_set_index)) {
    return false;
  }
  store.save(false);
  return true;
}

bool util_copy::copy_berserker(scene_index in_from, scene_index in_to, int in_set_index) {
  auto& store = ns_berserker_equip::berserker_equip_info_mgr_my::instance();
  if (!copy_sets(store, &ns_berserker_equip::berserker_equip_info_mgr::get_equip_info, in_from, in_to,
                 in_set_index)) {
    return false;
  }
  store.save(false);
  return true;
}

}  // namespace ns_deck
