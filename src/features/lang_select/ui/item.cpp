/*
 * Draws one language button and carries a choice from click to restart. The button's language is
 * compared with the game's current one twice, for the background and on the click. onClick only
 * asks; the popup's confirm calls onLangSelect, which stores the choice, reloads the texts and
 * logs in again.
 */
#include "src/features/lang_select/ui/item.h"

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_lang_select {

void item::set_widgets(const widgets& in_widgets) {
  txt_name_ = in_widgets.txt_name;
  img_btn_ = in_widgets.img_btn;
  sprite_normal_ = in_widgets.sprite_normal;
  sprite_select_ = in_widgets.sprite_select;
}

bool item::set_info(lang_enum::lang_type in_lang_type) {
  // NONE is refused before anything is stored, so the button keeps its former language.
  if (in_lang_type == lang_enum::lang_type::NONE) return false;
  lang_type_ = in_lang_type;
  set_name();
  set_img();
  return true;
}

bool item::set_name() {
  if (!txt_name_) return false;
  txt_name_->set_text(lang_mgr::instance().str_lang(lang_type_));
  return true;
}

bool item::set_img() {
  if (!img_btn_) return false;
  img_btn_->set_sprite(lang_type_ == game_info_mgr::instance().lang_type() ? sprite_select_ : sprite_normal_);
  return true;
}

void item::onClick() {
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (lang_type_ == lang_enum::lang_type::NONE) {
    notices.show_error_notice("");
    return;
  }
  if (lang_type_ == game_info_mgr::instance().lang_type()) {
    notices.show_error_notice("LANG_SELECT_SAME_NOTICE");
    return;
  }
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& util = util_mgr::instance();
  std::string question = lang.get_text("LANG_SELECT_CONFIRM");
  const std::string name = util.str_color(lang.str_lang(lang_type_), "#FF0000");
  // Replaces every "{0}", stepping past the inserted name each time, so a name that itself held
  // "{0}" could not make the loop run forever.
  for (std::size_t at = question.find("{0}"); at != std::string::npos; at = question.find("{0}", at + name.size())) {
    question.replace(at, 3, name);
  }
  // The popup answers later, when the button may be gone, so the callback holds a reference it can
  // test instead of a bare this.
  engine::ref<item> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("LANG_SELECT"), question,
      [self](const logic::enums::obj_list& l) {
        if (self) self.get()->onLangSelect(l);
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void item::onLangSelect(const logic::enums::obj_list&) {
  game_info_mgr& info = game_info_mgr::instance();
  info.set_lang_type(lang_type_);
  info.save(true);
  // The language is set before the texts are reloaded. If the reload fails, the method stops at
  // the notice, before the popup closes and the relogin starts.
  if (!lang_mgr::instance().init(true)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return;
  }
  ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::LANG_SELECT, true);
  game_mgr& game = game_mgr::instance();
  game.reset_str();
  game.relogin(false);
}

}  // namespace ns_lang_select
