// The server executable's command line: how to run the server, or the "control" form that sends
// one action to a running server's control endpoint.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/game_server.h"

namespace tw_server {

struct command_line {
  game_server::options server;
  bool help = false;
  // "control URL ACTION [name=value ...]"
  bool control = false;
  std::string control_url;
  std::string control_action;
  std::vector<std::pair<std::string, std::string>> control_fields;
};

// Parses the arguments after the program name; an error text on failure.
std::optional<command_line> parse_command_line(const std::vector<std::string>& in_args, std::string& out_error);

// The database when no --db is given: server.db in the game's data folder.
std::string default_db_path();

extern const char* const USAGE;

}  // namespace tw_server
