// ns_notice::notice_mgr: raises toasts: short lines shown over everything for a few seconds.
// One toast exists at a time; a new request replaces the text, colour, duration and background
// of the one on screen. Plain process-wide object without state; each call answers false when
// it refuses, otherwise what popup_mgr::show answers.
#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "src/services/app/notice/notice_enum.h"

namespace ns_notice {

class notice_mgr {
 public:
  static constexpr const char* TAG = "notice.notice_mgr";

  static notice_mgr& instance();

  // White, 2 s, with background.
  bool show_notice(const std::string& in_str);
  // in_is_enable_when_tuto has no effect.
  bool show_notice(const std::string& in_str, engine::color in_color, bool in_is_enable_when_tuto, float in_duration,
                   bool in_is_show_bg);
  // The text of the language key ("ERROR_NONE" for an empty key), red, 2 s, with background.
  bool show_error_notice(const std::string& in_str_lang);
  // The text itself ("ERROR_NONE"'s text when empty), red, 2 s, with background.
  bool show_error_notice_using_str(const std::string& in_str);
  // "LOAD_INFO_ING" in white for 999 s: stays until replaced or hidden.
  bool show_notice_load_info_ing();
  // Closes every toast kind; true.
  bool hide_notice();
  bool show_notice_with_talk_img(const std::string& in_str, const std::shared_ptr<const engine::sprite>& in_sprite,
                                 bool in_is_enable_when_tuto, notice_enum::dir in_dir, engine::color in_txt_color,
                                 float in_duration);
  bool show_notice_mission_complete(const std::string& in_str, int in_mission_base_index, bool in_is_enable_when_tuto,
                                    engine::color in_txt_color, float in_duration);
  bool show_notice_daily_mission_complete(const std::string& in_str, bool in_is_enable_when_tuto,
                                          engine::color in_txt_color, float in_duration);

 private:
  notice_mgr() = default;
};

}  // namespace ns_notice
