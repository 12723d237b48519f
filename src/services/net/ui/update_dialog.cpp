/*
 * Fills the shared update texts and buttons for the derived dialogs and opens a page from each of
 * the three buttons. The clicks neither check did_click_ nor hide the dialog, so a player who
 * returns from the page can tap again.
 */
#include "src/services/net/ui/update_dialog.h"

#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

bool update_dialog::show_texts(const std::string& in_desc, const std::string& in_help) {
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_desc_.get(), in_desc, "");
  u.set_text(txt_help_.get(), in_help, "");
  if (engine::ui::button* update = btn_update_.get()) {
    // The label is looked up among the button's children, so set_widgets() needs no separate
    // reference for it.
    u.set_text(update->game_obj().get_component_in_children<engine::ui::text>(true),
               lang_mgr::instance().get_text("UPDATE_GOOGLE"), "");
  }
  if (engine::ui::button* other = btn_update_os_.get()) u.set_visible_obj(&other->game_obj(), true);
  return true;
}

std::string update_dialog::update_desc() {
  // A version text of 1.2.3 gives the description, a line break and 1.2.3 in dark red.
  return lang_mgr::instance().get_text("UPDATE_DESC") + "\n<color=#CC0000>" + game_info_mgr::instance().str_version() +
         "</color>";
}

void update_dialog::onUpdateClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_VORUN());
}

void update_dialog::onUpdateOsClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_VORUN_ONE_STORE);
}

void update_dialog::onCafeClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_COMMUNITY_CAFE());
}
