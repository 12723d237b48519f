// The game executable: parses the options, finds the game's data and runs the game.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "src/main/data_root.h"
#include "src/main/idle_runner.h"

// The exit status tells the outcomes apart: 0 after the help text, 2 for options that do not
// parse, 1 when no data folder is found, and otherwise whatever run_game returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before any parsing, so it wins wherever it stands: "--bogus --help" prints
  // the usage and returns 0 instead of failing with 2.
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << "usage: tenthwave [--seconds N] [--speed X] [--data-dir D] [--window | --headless]"
                   " [--screenshot FILE] [--server URL] [--lang kr|eng]\n"
                   "  opens a window when DISPLAY or WAYLAND_DISPLAY is set, else runs headless\n"
                   "  starts the local game server for the run unless --server gives one\n"
                   "  --lang sets the player's language (saved with the settings)\n"
                   "  reads the game's data from $TW_RES_DIR, else from the res/ folder found beside\n"
                   "  the executable (the source tree of a build, or <prefix>/share/tenthwave/res)\n";
      return 0;
    }
  }
  std::string error;
  auto options = tenthwave::parse_options(args, error);
  if (!options) {
    std::cerr << "tenthwave: " << error << '\n';
    return 2;
  }
  const tenthwave::data_root_search data =
      tenthwave::find_data_root(std::getenv("TW_RES_DIR"), tenthwave::executable_path(argv[0]));
  if (!data.found()) {
    std::cerr << "tenthwave: " << data.failure_line() << '\n';
    return 1;
  }
  // run_game is handed no path, so the root has to be set before it starts.
  engine::resources::set_root(data.root);
  return tenthwave::run_game(*options, std::cout);
}
