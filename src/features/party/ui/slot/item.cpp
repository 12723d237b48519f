/*
 * Fills a slot row from its party_save_info and runs its two buttons. An action tap leads from
 * onActionClick through show_confirm_popup to onConfirm, which hands the slot number to the
 * subclass's dispatch; the subclass also supplies the confirmation texts. A name tap goes straight
 * to party_mgr.
 */
#include "src/features/party/ui/slot/item.h"

#include "src/features/party/party_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party::slot {

bool item::init() {
  if (!ListViewItem::init()) return false;
  const util_mgr& u = util_mgr::instance();
  u.check_null(tag(), txt_name_.get(), "txt_name");
  u.check_null(tag(), party_.get(), "party");
  u.check_null(tag(), btn_name_set_.get(), "btn_name_set");
  return true;
}

bool item::refresh() {
  const party_save_info* info = data() ? data()->party_save_info_ptr() : nullptr;
  if (!info) return false;
  set_name(info->name_using_default());
  set_party(&info->party());
  // Takes the raw name, where set_name took the one with a default: an unnamed slot shows its
  // default name while its button still reads NAME_SET.
  set_btn_name_set(info->name());
  return true;
}

bool item::set_name(const std::string& in_text) { return util_mgr::instance().set_text(txt_name_.get(), in_text, ""); }

bool item::set_party(const party_info* in_party) { return party_ && party_->set_info(in_party); }

bool item::set_btn_name_set(const std::string& in_name) {
  if (!btn_name_set_) return false;
  popup_template_kit::set_label(btn_name_set_.get(),
                                lang_mgr::instance().get_text(in_name.empty() ? "NAME_SET" : "NAME_CHANGE"));
  return true;
}

void item::onActionClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  // slot() is -1 when the data carries no party_save_info, so such a row gets a notice and no
  // confirmation.
  if (slot() < 0) {
    ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  show_confirm_popup();
}

void item::onNameSetClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  party_mgr::instance().show_party_name_set(slot());
}

bool item::show_confirm_popup() {
  const party_save_info* info = data() ? data()->party_save_info_ptr() : nullptr;
  if (!info) return false;
  const lang_mgr& lang = lang_mgr::instance();
  const confirm_texts t = texts();
  // Coloured before it replaces {0}, so the colour covers the name alone and not the rest of the
  // message.
  const std::string name = util_mgr::instance().str_color(info->name_using_default(), "#FFFFFF");
  // The row may be gone by the time the player answers, so the callback checks the ref before
  // calling it.
  engine::ref<item> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text(t.title), lang_mgr::fill_placeholders(lang.get_text(t.message), {name}),
      [self](const obj_list&) {
        if (self) self->onConfirm();
      },
      nullptr, nullptr, nullptr, lang.get_text(t.confirm), true);
}

// The result of dispatch is not used; a save row passes the slot on to party_mgr::dispatch_save.
void item::onConfirm() { dispatch(slot()); }

}  // namespace ns_party::slot
