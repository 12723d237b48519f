// ns_platform::platform_enum: the store platforms. Declared in core because the build configuration
// names its platform; sign-in builds on it.
#pragma once

namespace ns_platform {

class platform_enum {
 public:
  enum class type : int {
    NONE = 0,
    PLAY_STORE = 1,
    APP_STORE = 2,
    ONE_STORE = 3,
    STEAM = 4,
    FACEBOOK = 5,
    END = 6,
  };
};

}  // namespace ns_platform
