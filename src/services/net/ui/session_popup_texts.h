// session_popup_texts: the lines the connection's dialogs share: the version line ("{0} : {1}"
// with the text of GAME_VERSION and the client version) and the plain "{0}"/"{1}" replacement
// of their texts (each placeholder replaced wherever it stands, in one pass, so a value holding
// "{1}" stays as it is). Stateless.
#pragma once

#include <string>
#include <string_view>

class session_popup_texts {
 public:
  static std::string version_line();
  static std::string replace(std::string_view in_format, std::string_view in_0, std::string_view in_1);
};
