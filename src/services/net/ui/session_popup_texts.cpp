/*
 * Builds the version line and fills two-placeholder texts by copying the format from left to
 * right, never rescanning inserted values.
 */
#include "src/services/net/ui/session_popup_texts.h"

#include "src/services/game/conf.h"
#include "src/services/game/lang_mgr.h"

std::string session_popup_texts::version_line() {
  return lang_mgr::instance().get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION();
}

std::string session_popup_texts::replace(std::string_view in_format, std::string_view in_0, std::string_view in_1) {
  std::string out;
  out.reserve(in_format.size() + in_0.size() + in_1.size());
  for (std::size_t i = 0; i < in_format.size(); ++i) {
    // Near the end compare() sees fewer than three characters, so a lone "{" is copied as it
    // stands.
    if (in_format.compare(i, 3, "{0}") == 0) {
      out += in_0;
      // With the loop's ++i this skips all three characters of "{0}".
      i += 2;
    } else if (in_format.compare(i, 3, "{1}") == 0) {
      out += in_1;
      i += 2;
    } else {
      out += in_format[i];
    }
  }
  return out;
}
