// The notice links the game opens: only web pages (http and https), whatever else the server
// hands out (a mail address, a store link, a file path, a script).
#pragma once

#include <string_view>

namespace ns_game_notice {

bool is_openable_link(std::string_view in_url);

}  // namespace ns_game_notice
