// The player's server copy: save2_req stores the save text as given (checked only for its size
// and base64 form), load_req hands it back with the login count and the save time, and the two
// reservations booked for an account: a save that replaces the player's state at the next
// login, and goods deductions that the client applies once and then clears.
#pragma once

#include <cstddef>

namespace tw_server {

class request_catalogue;

class save_requests {
 public:
  // The longest save text taken; the body cap of the server lies above it.
  static constexpr std::size_t MAX_SAVE_TEXT = 6 * 1024 * 1024;
  // Uploads asked to be logged are kept as history, this many per account.
  static constexpr int LOGGED_SAVES_KEPT = 10;

  static void add_to(request_catalogue& out_catalogue);
};

}  // namespace tw_server
