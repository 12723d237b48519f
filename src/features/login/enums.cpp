/*
 * Turns a state type into its printable name by indexing a table laid out in the order of the
 * enum's values.
 */
#include "src/features/login/enums.h"

namespace ns_scene_login {

const char* enums::name(state_type in_type) {
  static constexpr const char* names[] = {"ACCOUNT_MAKE",   "BASIC_INFO_GET",   "DATA_LOAD",
                                          "ENTER_GAME",     "PLATFORM_LOGIN",   "RESOURCE_LOAD",
                                          "SOUND_LOAD",     "SAVE_DATA_LOAD",   "SAVE_DATA_BASIC_LOAD",
                                          "IP_GET",         "LOGIN",            "REGISTER",
                                          "SERVICE_TERMS_CHECK", "VERSION_GET", "NICKNAME_MAKE",
                                          "MAINTENANCE_CHECK", "SERVER_SAVE_DATA_LOAD", "INPUT_READY"};
  const int i = static_cast<int>(in_type);
  // NONE (-1) and END (18) both fail the range test and give an empty string; IP_GET (9) reads
  // names[9], "IP_GET".
  return i >= 0 && i < static_cast<int>(state_type::END) ? names[i] : "";
}

}  // namespace ns_scene_login
