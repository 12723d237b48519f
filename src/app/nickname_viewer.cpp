/*
 * Draws the player's nickname with its translated caption and copies the bare name to the
 * clipboard.
 */
#include "src/app/nickname_viewer.h"

#include <string>

#include "engine/platform/application.h"
#include "src/app/notice_mgr.h"
#include "src/app/sound_helper.h"
#include "src/core/game_info_mgr.h"
#include "src/core/lang_mgr.h"
#include "src/core/util_mgr.h"

// False when no label is set or the nickname is empty; in the second case the whole object is
// hidden, not just the label.
bool nickname_viewer::refresh() {
  if (!txt_) return false;
  const std::string value = game_info_mgr::instance().nickname();
  if (value.empty()) {
    util_mgr::instance().set_visible_obj(this, false);
    return false;
  }
  return util_mgr::instance().set_text(txt_.get(), lang_mgr::instance().get_text("NICKNAME") + " : " + value, "");
}

// Copies the name without the caption, then gives sound and notice feedback.
void nickname_viewer::onCopyClick() {
  engine::application::set_clipboard_text(game_info_mgr::instance().nickname());
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("COPY_NOTICE"));
}
