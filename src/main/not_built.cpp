/*
 * Answers whether a table, save kind or popup is on the list of unbuilt subsystems, by scanning
 * one constant list from start to end.
 */
#include "src/main/not_built.h"

#include <algorithm>

namespace tenthwave {

namespace {

using kind = not_built::save_kind_type;
using popup = not_built::popup_index;

}  // namespace

const std::vector<not_built::subsystem>& not_built::subsystems() {
  // Built on the first call and kept until exit, so the returned reference stays valid.
  static const std::vector<subsystem> list = {
      {"the platform sign-in and its account links (options screen)",
       {},
       {},
       {},
       {"src/services/net/util_platform.h", "src/services/net/type_play_store.h"}},
  };
  return list;
}

bool not_built::has_table(std::string_view in_filename) {
  for (const subsystem& s : subsystems()) {
    for (const char* t : s.tables) {
      // The string_view makes this compare characters, not pointers; case and extension must match
      // exactly.
      if (in_filename == t) return true;
    }
  }
  return false;
}

bool not_built::has_save_kind(save_kind_type in_kind) {
  for (const subsystem& s : subsystems()) {
    if (std::find(s.save_kinds.begin(), s.save_kinds.end(), in_kind) != s.save_kinds.end()) return true;
  }
  return false;
}

bool not_built::has_popup(popup_index in_index) {
  for (const subsystem& s : subsystems()) {
    if (std::find(s.popups.begin(), s.popups.end(), in_index) != s.popups.end()) return true;
  }
  return false;
}

}  // namespace tenthwave
