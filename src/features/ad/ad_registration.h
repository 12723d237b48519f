// ad_registration: what the ad folder adds to the game: the advert table, the watch records (save
// kind AD) and the resets of the watch, the records and the period countdown.
#pragma once

namespace tenthwave {
class registrar;
}  // namespace tenthwave

class ad_registration {
 public:
  static void add(tenthwave::registrar& io_registrar);
};
