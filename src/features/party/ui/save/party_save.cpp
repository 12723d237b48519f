/*
 * Runs the save popup on top of slot_popup, with party_mgr events carrying the results. A
 * confirmed row calls dispatch_save, and onSave then writes the edited party into that slot. The
 * add button goes through a confirmation to party_mgr::save_slot_add, and onPartySlotAdd rebuilds
 * the list and the button.
 */
#include "src/features/party/ui/save/party_save.h"

#include "src/features/party/party_mgr.h"
#include "src/features/party/party_save_info_mgr.h"
#include "src/features/party/util_save_slot.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party::save {

bool item::dispatch(int in_slot) const { return party_mgr::instance().dispatch_save(in_slot); }

void party_save::init() {
  slot_popup::init();
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, list_.get(), "list");
  u.check_null(TAG, btn_slot_add_.get(), "btn_slot_add");
}

bool party_save::add_event() {
  // The base subscribes first; when it refuses, nothing is added here, which keeps the handlers
  // paired with remove_event.
  if (!slot_popup::add_event()) return false;
  auto& mgr = party_mgr::instance();
  mgr.event_save.add(this, &party_save::onSave);
  mgr.event_save_slot_add.add(this, &party_save::onPartySlotAdd);
  return true;
}

bool party_save::remove_event() {
  if (!slot_popup::remove_event()) return false;
  auto& mgr = party_mgr::instance();
  mgr.event_save.remove(this, &party_save::onSave);
  mgr.event_save_slot_add.remove(this, &party_save::onPartySlotAdd);
  return true;
}

bool party_save::set_info(const obj_list& in_obj_list) {
  // The base call already fills the list, through this class's make_list; the button follows only
  // when a party was given.
  if (!slot_popup::set_info(in_obj_list)) return false;
  set_btn_slot_add();
  return true;
}

bool party_save::set_btn_slot_add() {
  if (!btn_slot_add_) return false;
  const party_save_info_mgr& slots = party_save_info_mgr::instance();
  if (slots.is_slot_full()) return btn_slot_add_->hide();
  const util_mgr& u = util_mgr::instance();
  // With 5 slots of 20, the title is the language text followed by (5/20).
  btn_slot_add_->set_title(lang_mgr::fill_placeholders(
      "{0}({1}/{2})", {lang_mgr::instance().get_text("PARTY_SLOT_ADD"), u.str_num(slots.count()),
                       u.str_num(party_save_info_mgr::SAVE_SLOT_COUNT_MAX)}));
  btn_slot_add_->set_info(util_save_slot::SAVE_SLOT_ADD_COST_TYPE, util_save_slot::SAVE_SLOT_ADD_COST, false);
  return btn_slot_add_->show();
}

void party_save::onSlotAddClick() {
  if (did_click() || party_save_info_mgr::instance().is_slot_full()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_slot_add_confirm_popup();
}

bool party_save::show_slot_add_confirm_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  // The answer comes later, so the callback tests its ref before it uses the popup.
  engine::ref<party_save> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("PARTY_SLOT_ADD"), lang.get_text("PARTY_SLOT_ADD_CONFIRM"),
      [self](const obj_list&) {
        if (self) self->onSlotAddConfirm();
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void party_save::onSlotAddConfirm() {
  if (did_click()) return;
  party_mgr::instance().save_slot_add();
}

void party_save::onSave(int in_slot) {
  // The popup does the write because a row has no pointer to the edited party, only to its own
  // slot.
  if (party()) party_save_info_mgr::instance().party_save(in_slot, party());
}

void party_save::onPartySlotAdd() {
  // Both depend on the slot count: the list gains a row, and the button shows the new count or
  // hides at the maximum.
  make_list();
  set_btn_slot_add();
}

}  // namespace ns_party::save
