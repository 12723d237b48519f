#include "src/main/not_built.h"

#include <algorithm>

namespace tenthwave {

namespace {

using kind = not_built::save_kind_type;
using popup = not_built::popup_index;

}  // namespace

const std::vector<not_built::subsystem>& not_built::subsystems() {
  static const std::vector<subsystem> list = {
      {"the platform sign-in and its account links (options screen)",
       {},
       {},
       {},
       {"src/services/net/util_platform.h", "src/services/net/type_play_store.h"}},
      {"PvP, the raid and the rankings",
       {},
       {},
       {popup::PVP_BASIC_OVERVIEW, popup::PVP_BASIC_RESULT, popup::PVP_BASIC_SEASON_RESULT,
        popup::PVP_BASIC_DAILY_RESULT, popup::RAID_NIGHTCAT_LOBBY, popup::RAID_NIGHTCAT_RESULT,
        popup::RAID_NIGHTCAT_RESULT_PERIOD, popup::RANKING_MANAGE},
       {"src/features/raid/raid_mgr.h", "src/features/raid/nightcat/raid_nightcat_mgr.h"}},
      {"the social features and settings",
       {},
       {kind::TUTORIAL, kind::CHAT_BLOCK},
       {popup::CHAT_MANAGE, popup::CHAT_BLOCK_MANAGE, popup::CHAT_BLOCK_ME, popup::PROFILE_MANAGE,
        popup::PROFILE_BRIEF, popup::PROFILE_MONSTER, popup::COUPON_USE},
       {"src/features/chat/chat_mgr.h", "src/features/tutorial/tutorial_mgr.h", "src/features/option/ui/option.cpp"}},
  };
  return list;
}

bool not_built::has_table(std::string_view in_filename) {
  for (const subsystem& s : subsystems()) {
    for (const char* t : s.tables) {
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
