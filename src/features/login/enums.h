// ns_scene_login::enums: the login machine's state types; the value is the key each state is
// registered under in the brain.
#pragma once

#include <string_view>

#include "src/framework/core/enum_table.h"

namespace ns_scene_login {

class enums {
 public:
  enum class state_type : int {
    NONE = -1,
    ACCOUNT_MAKE = 0,
    BASIC_INFO_GET = 1,
    DATA_LOAD = 2,
    ENTER_GAME = 3,
    PLATFORM_LOGIN = 4,
    RESOURCE_LOAD = 5,
    SOUND_LOAD = 6,
    SAVE_DATA_LOAD = 7,
    SAVE_DATA_BASIC_LOAD = 8,
    IP_GET = 9,
    LOGIN = 10,
    REGISTER = 11,
    SERVICE_TERMS_CHECK = 12,
    VERSION_GET = 13,
    NICKNAME_MAKE = 14,
    MAINTENANCE_CHECK = 15,
    SERVER_SAVE_DATA_LOAD = 16,
    INPUT_READY = 17,
    END = 18,
  };
  // Each state's name, as the start-up progress prints it.
  static constexpr auto STATE_NAMES = make_enum_table<state_type>({
      TW_ENUM_ROW(state_type, ACCOUNT_MAKE),
      TW_ENUM_ROW(state_type, BASIC_INFO_GET),
      TW_ENUM_ROW(state_type, DATA_LOAD),
      TW_ENUM_ROW(state_type, ENTER_GAME),
      TW_ENUM_ROW(state_type, PLATFORM_LOGIN),
      TW_ENUM_ROW(state_type, RESOURCE_LOAD),
      TW_ENUM_ROW(state_type, SOUND_LOAD),
      TW_ENUM_ROW(state_type, SAVE_DATA_LOAD),
      TW_ENUM_ROW(state_type, SAVE_DATA_BASIC_LOAD),
      TW_ENUM_ROW(state_type, IP_GET),
      TW_ENUM_ROW(state_type, LOGIN),
      TW_ENUM_ROW(state_type, REGISTER),
      TW_ENUM_ROW(state_type, SERVICE_TERMS_CHECK),
      TW_ENUM_ROW(state_type, VERSION_GET),
      TW_ENUM_ROW(state_type, NICKNAME_MAKE),
      TW_ENUM_ROW(state_type, MAINTENANCE_CHECK),
      TW_ENUM_ROW(state_type, SERVER_SAVE_DATA_LOAD),
      TW_ENUM_ROW(state_type, INPUT_READY),
  });
  // The name of a state type ("IP_GET"); "" outside the enum. (The names are string literals, so
  // the text ends in a zero.)
  static constexpr const char* name(state_type in_type) {
    const std::string_view n = STATE_NAMES.name(in_type);
    return n.empty() ? "" : n.data();
  }
};

}  // namespace ns_scene_login
