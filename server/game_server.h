// The local game server: HTTP over cpp-httplib, storage over SQLite, speaking the client's wire
// form at "/handler/<name>.php" and "/<name>.php" (the two URL forms the client posts to), with a
// loopback-only control endpoint at "/control/<action>" for faults and test set-up. One object per
// server run: made with its options (opens the database), bound, served until stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace tw_server {

class fault_table;
class server_settings;
class store;

class game_server {
 public:
  static constexpr std::size_t DEFAULT_MAX_BODY = 8 * 1024 * 1024;
  // The header every control request carries: a web page cannot send it across origins without
  // asking first, so a browser on this machine cannot be made to switch faults.
  static constexpr const char* CONTROL_HEADER = "X-Tenthwave-Control";

  struct options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string db_path;
    std::string public_url;  // the address the address list hands out; empty: http://host:port
    bool sync_full = true;
    int threads = 16;
    int checkpoint_pages = 4000;  // the log's length that has the store checkpoint it (store::options)
    std::size_t max_body = DEFAULT_MAX_BODY;
    std::string published_version;  // the newest client version the server publishes
    int terms_version = 1;
    bool log_requests = true;             // one line per request; errors and unmodelled names always
    std::ostream* log = nullptr;          // null: standard error
    std::function<std::int64_t()> clock;  // seconds since 1970; empty: the system clock
    int day_start_sec = 0;                // a server day begins this long after 00:00 UTC
    int seed_opponents = 0;               // built-in PvP opponents added at the start (pvp_seed.h)
    // The SHA-256 (hex) of the operator console's credential; empty: operator requests answer 403.
    std::string operator_credential_hash;
  };

  explicit game_server(options in_options);
  game_server(const game_server&) = delete;
  game_server& operator=(const game_server&) = delete;
  ~game_server();

  // Binds the listening socket and answers the port; throws when it cannot.
  int bind();
  // Serves until stop(); returns once the requests in progress are answered.
  void serve();
  // bind(), then serve() on a thread of its own; returns once requests are taken.
  int start();
  // Makes serve() return (any thread; for signals, from a thread that waited for them). Joins the
  // thread of start().
  void stop();

  int port() const;
  std::string url() const;
  fault_table& faults();
  server_settings& settings();
  store& db();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace tw_server
