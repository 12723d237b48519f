// ad_registration: what the ad folder adds to the game: the resets of the rewarded adverts' daily
// reset countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class ad_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
