// tenthwave::server_watch: what a run shows of the game's contact with its server: one line when
// the game loses it (the disconnect, relogin or server-exception dialog opens) and one when it is
// back in the campaign after a relogin. In a headless run nobody can press the dialog's button,
// so it stands in for the player: every 2 s it asks the server for its address list through the
// game's transport (never waiting on it) and, once the server answers, presses relogin (in the
// login scene, whose disconnect dialog offers no relogin, it relogs in as a restart would). A
// persistent component of the runner; main thread only.
#pragma once

#include <ostream>
#include <string>

#include "engine/core/component.h"
#include "engine/net/http_transport.h"

namespace tenthwave {

class server_watch final : public engine::component {
 public:
  static constexpr double PROBE_EVERY_SEC = 2.0;
  // A dialog is pressed only once it has stood this long (its fade-in is over).
  static constexpr double PRESS_AFTER_SEC = 1.0;

  server_watch(std::ostream& in_out, engine::net::http_transport* in_transport)
      : out_(in_out), transport_(in_transport) {}
  ~server_watch() override;

  // Whether to press relogin for the player (headless runs).
  void set_acts_for_player(bool in_value) { acts_for_player_ = in_value; }
  bool is_lost() const { return lost_; }

 protected:
  void update() override;

 private:
  void probe();
  void press_relogin();

  std::ostream& out_;
  engine::net::http_transport* transport_ = nullptr;
  bool acts_for_player_ = false;
  bool lost_ = false;
  double shown_since_ = -1.0;
  double next_probe_ = 0.0;
  engine::net::attempt_id probe_ = 0;
  bool server_answers_ = false;
};

}  // namespace tenthwave
