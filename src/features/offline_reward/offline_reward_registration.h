// offline_reward_registration: what the offline reward folder adds to the game: its listener, its
// result popup and the reset of the offer kept during a doubled watch.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class offline_reward_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
