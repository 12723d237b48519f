// The local game server run as a child of the game: started on loopback with its database in the
// data folder, its port read from the first line it prints, its log appended to a file, and
// stopped (terminated, then killed after a grace) when the run ends or this object goes. The
// child also ends when the game dies without stopping it. Owned by the run; main thread only.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tenthwave {

class server_child {
 public:
  static constexpr int SEED_OPPONENTS = 3;

  server_child() = default;
  server_child(const server_child&) = delete;
  server_child& operator=(const server_child&) = delete;
  ~server_child();

  // The server executable: $TW_SERVER_EXECUTABLE when set, else tenthwave_server beside the
  // running executable (an installed game), else the one this build made.
  static std::string executable();
  // Whether a game server answers at the base address: one address-list request, answered with
  // result 1 within a few seconds. out_error says why not.
  static bool answers(const std::string& in_url, std::string& out_error);

  // Starts the executable on 127.0.0.1 and the port (0: any free one) with the database in_db,
  // its output appended to in_log; true once it printed its port. out_error says why not. A
  // database that does not exist yet is made with SEED_OPPONENTS built-in PvP opponents.
  // in_extra_args go to the server as they are (e.g. --operator-credential-file FILE).
  bool start(const std::string& in_executable, const std::string& in_db, const std::string& in_log,
             std::string& out_error, int in_port = 0, const std::vector<std::string>& in_extra_args = {});
  // Terminates it and waits up to in_grace_seconds before killing it; its exit status (0 for a
  // clean stop), or -1 when it was not running.
  int stop(double in_grace_seconds = 5.0);

  bool running() const { return pid_ > 0; }
  // The built-in opponents the last start asked for (0 for a database that existed).
  int seeded_opponents() const { return seeded_opponents_; }
  pid_t pid() const { return pid_; }
  // "http://127.0.0.1:<port>" while running.
  const std::string& url() const { return url_; }

 private:
  pid_t pid_ = -1;
  std::string url_;
  int seeded_opponents_ = 0;
};

}  // namespace tenthwave
