/*
 * Draws one party slot and decides what a tap on it means. The occupant is not stored in the cell:
 * soldier_index reads it from the player's party data on each call, so refresh and onClick both
 * work from the current party. The deploy state kept by party_mgr is the other input; it shows the
 * arrow and turns a tap into a placement.
 */
#include "src/features/soldier/ui/manage/party/item.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::party {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, btn_.get(), "btn");
  u.check_null(TAG, pic_.get(), "pic");
  u.check_null(TAG, txt_empty_.get(), "txt_empty");
  u.check_null(TAG, img_arrow_.get(), "img_arrow");
  if (btn_) {
    // The handler captures a ref and tests it before the call, so it does not lean on a bare this.
    engine::ref<item> self(this);
    btn_->on_click().add([self] {
      if (self) self->onClick();
    });
  }
  return true;
}

item::soldier_index_t item::soldier_index() const {
  if (!data()) return soldier_index_t::NONE;
  const ns_party::party_info* party =
      ns_party::party_info_mgr_my::instance().get_party_info(data()->scene_index(), data()->set_index());
  return party ? party->get_party_soldier_index(data()->slot()) : soldier_index_t::NONE;
}

void item::set_empty() {
  if (pic_) pic_->reset();
  util_mgr::instance().set_visible_obj(txt_empty_.get(), true);
}

bool item::refresh() {
  if (!data()) return false;
  const soldier_index_t soldier = soldier_index();
  const auto entry = soldier == soldier_index_t::NONE
                         ? nullptr
                         : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier);
  // The picture needs both an owned entry and a data row. If either is missing the slot gets the
  // empty look, even when the party data names a soldier.
  if (entry && ns_unit::soldier::soldier_mgr::instance().get_data(soldier)) {
    util_mgr::instance().set_visible_obj(txt_empty_.get(), false);
    if (pic_) pic_->set_info(soldier, ns_team::team_enum::team_type::MY_TEAM, data()->scene_index(), data()->set_index());
  } else {
    set_empty();
  }
  util_mgr::instance().set_visible_obj(img_arrow_.get(), ns_party::party_mgr::instance().is_deploy_soldier_mode());
  return true;
}

void item::reset() {
  set_empty();
  util_mgr::instance().set_visible_obj(img_arrow_.get(), false);
}

void item::onClick() {
  // Taps during a scroll are dropped before the click sound.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  auto& party = ns_party::party_mgr::instance();
  // This case comes first, so a waiting soldier is placed in an occupied slot too instead of
  // opening the occupant's overview. The placement must precede reset_deploy, because
  // deploy_soldier_index is read from the state being reset.
  if (party.is_deploy_soldier_mode()) {
    ns_party::party_info_mgr_my::instance().party_set(data()->scene_index(), data()->set_index(), data()->slot(),
                                                      party.deploy_soldier_index(), true, true, true);
    party.reset_deploy(true);
    return;
  }
  const soldier_index_t soldier = soldier_index();
  if (soldier != soldier_index_t::NONE) {
    party.reset_deploy(true);
    ns_unit::soldier::soldier_mgr::instance().dispatch_select(soldier);
    return;
  }
  // With no soldier owned there is nothing to place, so the empty slot is not set waiting.
  if (ns_unit::soldier::soldier_info_mgr_my::instance().count() >= 1) {
    party.set_deploy_slot(data()->scene_index(), data()->set_index(), data()->slot(), true);
  }
}

}  // namespace ns_soldier::manage::party
