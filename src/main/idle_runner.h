// Command-line options of the game executable and the run that prints progress, in a window or
// headless. Owned by main(); lives for the whole run.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "src/services/game/lang_enum.h"

namespace engine {
class app;
}

namespace tenthwave {

// Where the frames go: a window when a display is announced (automatic), or forced either way.
enum class display_mode { automatic, window, headless };

struct run_options {
  double seconds = 5.0;                           // real seconds of frames (headless; in a window only when given)
  bool seconds_given = false;                     // a window runs until it is closed unless --seconds was given
  float speed = 1.0f;                             // time scale of the game clock
  std::string data_dir;                           // persistent data folder; empty: the default one
  display_mode display = display_mode::headless;  // the command line's default is automatic
  std::string screenshot;                         // a PNG of the last frame is written here when set
  std::string server_url;                         // a game server to use; empty: start the local one
  lang_enum::lang_type lang = lang_enum::lang_type::NONE;  // the player's language to set; NONE: the saved one
  // A plain run's player follows the quest chain; a run a fixture drives (on_started given) leaves
  // the screens to the fixture's own steps unless this asks for the quest player too.
  bool quest_player = false;
};

// Parses "--seconds N", "--speed X", "--data-dir D", "--window", "--headless",
// "--screenshot FILE", "--server URL", "--lang kr|eng" (and "--help"); an error text on failure.
std::optional<run_options> parse_options(const std::vector<std::string>& args, std::string& out_error);

// Runs the game from its start scene, printing one line per second; answers the exit code. Unless
// a server URL is given, the local game server runs as a child for the length of the run, with
// its database and log in the data folder; either way its address is where the client reads it.
// `on_started` (tests) is called once the login has loaded the settings, the tables and the saves,
// before the run's frames. A language given is set as the player's choice once the login has read
// the saved settings, before any text is shown, and saved with them.
int run_game(const run_options& options, std::ostream& out, const std::function<void(engine::app&)>& on_started = {});

}  // namespace tenthwave
