/*
 * Holds the edited party for the save and load popups and draws what depends on it. set_info takes
 * the party from the opening parameters, then fills the party row, the subclass's list and the
 * help line. While subscribed, event_save_refresh redraws single rows through refresh_list.
 */
#include "src/features/party/ui/slot/slot_popup.h"

#include "src/features/party/party_mgr.h"
#include "src/features/party/party_popup_params.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party::slot {

void slot_popup::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(tag(), txt_help_.get(), "txt_help");
  u.check_null(tag(), current_party_list_.get(), "current_party_list");
}

bool slot_popup::add_event() {
  if (!popup::add_event()) return false;
  party_mgr::instance().event_save_refresh.add(this, &slot_popup::onSaveRefresh);
  return true;
}

bool slot_popup::remove_event() {
  if (!popup::remove_event()) return false;
  party_mgr::instance().event_save_refresh.remove(this, &slot_popup::onSaveRefresh);
  return true;
}

bool slot_popup::set_info(const obj_list& in_obj_list) {
  const party_params* p = params_of<party_params>(in_obj_list);
  if (!p || !p->party) return false;
  // Stored before the calls below because set_current_party_list and set_help read it. It is a
  // plain pointer that this class does not free, so the party must outlive its use here.
  party_info_ = p->party;
  set_current_party_list();
  // The results of these steps are ignored: set_info still returns true when the list has no slots
  // to show.
  make_list();
  set_help();
  return true;
}

bool slot_popup::set_current_party_list() { return current_party_list_ && current_party_list_->set_info(party_info_); }

bool slot_popup::set_help() {
  if (!txt_help_ || !party_info_) return false;
  const util_mgr& u = util_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  // Adds the quotation marks first and the colour second, so the marks are white too.
  const auto quoted = [&u](const std::string& in_text) {
    return u.str_color(lang_mgr::fill_placeholders("'{0}'", {in_text}), "#FFFFFF");
  };
  const std::string label = party_mgr::instance().str_party(party_info_->scene_index(), party_info_->set_index());
  const std::string text =
      lang_mgr::fill_placeholders(lang.get_text(help_key()), {quoted(label), quoted(lang.get_text(action_key()))});
  return u.set_text(txt_help_.get(), text, "");
}

void slot_popup::onSaveRefresh(int in_slot) { refresh_list(in_slot); }

}  // namespace ns_party::slot
