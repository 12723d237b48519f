// ns_platform::type_play_store: the play store's games service. Its set-up runs once before the
// first sign-in; a failed authentication continues as the guest path. The account signed in
// stays signed in for the process, as the service's own session does: a reset of the player's
// state (an account reset, an account taken over by a connect code) signs in with it again, so
// the login that follows finds the account now linked to it. Signing out forgets it.
// least form: this desktop build has no games-services SDK, so the authentication always fails
// and every sign-in takes the guest path (a player with a stored platform id, or one signed in
// earlier in this run, continues with it); the achievement screen and reports are refused.
#pragma once

#include <string>

#include "src/services/net/type_abstract.h"

namespace ns_platform {

class type_play_store : public type_abstract {
 public:
  bool login() override;
  bool logout() override;
  std::string platform_name() const override { return "play_store"; }
  std::string platform_login_name() const override { return "GOOGLE_PLAY"; }
  // The platform id this run is signed in with ("" for none).
  const std::string& signed_in_id() const { return signed_in_id_; }

 private:
  std::string signed_in_id_;
};

}  // namespace ns_platform
