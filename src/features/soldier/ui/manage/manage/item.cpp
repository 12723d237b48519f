/*
 * Draws one grid cell and turns its taps into events or party changes. refresh reads everything
 * from the cell's data and the managers, so a redraw is enough after ownership, party or deploy
 * mode changes. A tap on the cell goes to event_click for others to handle, while the equip and
 * unequip handlers talk to the party managers directly.
 */
#include "src/features/soldier/ui/manage/manage/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::manage {

namespace {

using team = ns_team::team_enum::team_type;

// NONE is ruled out before the lookup, so an empty cell counts as not owned.
bool is_owned(item_data::soldier_index_t in_index) {
  return in_index != item_data::soldier_index_t::NONE &&
         ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_index) != nullptr;
}

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, img_select_.get(), "img_select");
  u.check_null(TAG, img_arrow_.get(), "img_arrow");
  u.check_null(TAG, btn_equip_.get(), "btn_equip");
  u.check_null(TAG, btn_unequip_.get(), "btn_unequip");
  if (btn_) {
    // The callback holds a reference it can test instead of a bare this, so a click arriving after
    // the cell is gone does nothing.
    engine::ref<item> self(this);
    btn_->on_click().add([self] {
      if (self) self->onClick();
    });
  }
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  if (pic_) pic_->set_info(data()->soldier_data(), team::MY_TEAM, data()->scene_index(), data()->set_index());
  refresh_select();
  // The arrow needs both conditions: a slot waiting for a soldier, and a soldier the player owns,
  // matching the ownership test in list::onItemClick.
  util_mgr::instance().set_visible_obj(img_arrow_.get(),
                                       ns_party::party_mgr::instance().is_deploy_slot_mode() && is_owned(soldier_index()));
  return true;
}

void item::onClick() {
  // A tap during scrolling, on a cell without data or with nobody listening is dropped before the
  // sound plays.
  if (game_info_mgr::instance().is_scrolling() || !data() || event_click.count() == 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  event_click.raise(this);
}

void item::refresh_btn_equip() {
  const util_mgr& u = util_mgr::instance();
  const bool owned = data() && is_owned(soldier_index());
  // Ownership is tested first, which also guarantees data() before it is used. Owned and in the
  // party gives equip off, unequip on; not owned makes both false, so the two buttons are never
  // asked to show together.
  const bool in_party =
      owned && ns_party::party_info_mgr_my::instance().is_party(data()->scene_index(), data()->set_index(), soldier_index());
  u.set_visible_obj(btn_equip_.get(), owned && !in_party);
  u.set_visible_obj(btn_unequip_.get(), owned && in_party);
}

// Only hands the soldier to party_mgr and writes no party itself; onUnequipClick, in contrast,
// changes the party directly.
void item::onEquipClick() {
  if (soldier_index() == item_data::soldier_index_t::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_party::party_mgr::instance().set_deploy_soldier(soldier_index(), true);
}

void item::onUnequipClick() {
  if (!data() || soldier_index() == item_data::soldier_index_t::NONE) return;
  auto& parties = ns_party::party_info_mgr_my::instance();
  const ns_party::party_info* party = parties.get_party_info(data()->scene_index(), data()->set_index());
  const int slot = party ? party->get_party_slot_index(soldier_index()) : -1;
  // A missing party and a soldier not in it both end up as -1 and stop here, before any sound or
  // write.
  if (slot < 0) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Writing NONE into the soldier's slot is what empties it.
  parties.party_set(data()->scene_index(), data()->set_index(), slot, item_data::soldier_index_t::NONE, true, true, true);
}

}  // namespace ns_soldier::manage::manage
