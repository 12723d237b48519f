// ns_scene_login::enums: the login machine's state types; the value is the key each state is
// registered under in the brain.
#pragma once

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
  // The name of a state type ("IP_GET"); "" outside the enum.
  static const char* name(state_type in_type);
};

}  // namespace ns_scene_login
