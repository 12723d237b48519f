/*
 * Turns each toast request into a popup_mgr::show call for one of four popup kinds. The parameters
 * travel as a list without names, so their order and types must match what the popup's set_info
 * unpacks. The short forms fill in colour, duration and background and end in the five-argument
 * show_notice, which refuses an empty text for all of them.
 */
#include "src/services/app/notice/notice_mgr.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_notice {

namespace {
using ns_popup::popup_enum;
using ns_popup::popup_mgr;
const engine::color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const engine::color RED(1.0f, 0.0f, 0.0f, 1.0f);
constexpr float DEFAULT_DURATION = 2.0f;
}  // namespace

notice_mgr& notice_mgr::instance() {
  static notice_mgr inst;
  return inst;
}

bool notice_mgr::show_notice(const std::string& in_str) {
  return show_notice(in_str, WHITE, false, DEFAULT_DURATION, true);
}

bool notice_mgr::show_notice(const std::string& in_str, engine::color in_color, bool, float in_duration,
                             bool in_is_show_bg) {
  if (in_str.empty()) return false;
  // notice::set_info reads these by position: text, engine::color, float, bool. A change here
  // needs the same change there.
  return popup_mgr::instance().show(popup_enum::index::NOTICE,
                                    util_mgr::instance().make_obj_list(in_str, in_color, in_duration, in_is_show_bg));
}

bool notice_mgr::show_error_notice(const std::string& in_str_lang) {
  const std::string key = in_str_lang.empty() ? "ERROR_NONE" : in_str_lang;
  // get_text's answer goes through the empty check of show_notice, so a key that yields an empty
  // text raises no toast.
  return show_notice(lang_mgr::instance().get_text(key), RED, false, DEFAULT_DURATION, true);
}

bool notice_mgr::show_error_notice_using_str(const std::string& in_str) {
  // Here the argument is text to show, not a key; just the fallback is looked up.
  const std::string str = in_str.empty() ? lang_mgr::instance().get_text("ERROR_NONE") : in_str;
  return show_notice(str, RED, false, DEFAULT_DURATION, true);
}

bool notice_mgr::show_notice_load_info_ing() {
  return show_notice(lang_mgr::instance().get_text("LOAD_INFO_ING"), WHITE, false, 999.0f, true);
}

// The answers of popup_mgr::hide are dropped, so the result is true even when no toast was open. A
// toast whose template is still loading is cancelled too.
bool notice_mgr::hide_notice() {
  auto& popups = popup_mgr::instance();
  popups.hide(popup_enum::index::NOTICE, true);
  popups.hide(popup_enum::index::NOTICE_WITH_TALK_IMAGE, true);
  popups.hide(popup_enum::index::NOTICE_MISSION, true);
  popups.hide(popup_enum::index::NOTICE_DAILY_MISSION, true);
  return true;
}

bool notice_mgr::show_notice_with_talk_img(const std::string& in_str,
                                           const std::shared_ptr<const engine::sprite>& in_sprite, bool,
                                           notice_enum::dir in_dir, engine::color in_txt_color, float in_duration) {
  if (in_str.empty()) return false;
  // Unlike the plain toast, this list carries the colour as the result of to_hex, after the sprite
  // and the side, and has no background entry.
  return popup_mgr::instance().show(
      popup_enum::index::NOTICE_WITH_TALK_IMAGE,
      util_mgr::instance().make_obj_list(in_str, in_sprite, in_dir, in_txt_color.to_hex(), in_duration));
}

bool notice_mgr::show_notice_mission_complete(const std::string& in_str, int in_mission_base_index, bool,
                                              engine::color in_txt_color, float in_duration) {
  // Mission index 0 is valid; just negative ones are refused.
  if (in_mission_base_index < 0 || in_str.empty()) return false;
  return popup_mgr::instance().show(
      popup_enum::index::NOTICE_MISSION,
      util_mgr::instance().make_obj_list(in_str, in_mission_base_index, in_txt_color.to_hex(), in_duration));
}

bool notice_mgr::show_notice_daily_mission_complete(const std::string& in_str, bool, engine::color in_txt_color,
                                                    float in_duration) {
  if (in_str.empty()) return false;
  return popup_mgr::instance().show(popup_enum::index::NOTICE_DAILY_MISSION,
                                    util_mgr::instance().make_obj_list(in_str, in_txt_color.to_hex(), in_duration));
}

}  // namespace ns_notice
