#include "src/services/app/ui/widget/id_viewer.h"

#include "engine/platform/application.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

bool id_viewer::show_value(const char* in_label_key, const std::string& in_value) {
  if (!txt_) return false;
  if (in_value.empty()) {
    util_mgr::instance().set_visible_obj(this, false);
    return false;
  }
  return util_mgr::instance().set_text(txt_.get(), lang_mgr::instance().get_text(in_label_key) + " : " + in_value, "");
}

void id_viewer::copy_value(const std::string& in_value) {
  engine::application::set_clipboard_text(in_value);
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("COPY_NOTICE"));
}
