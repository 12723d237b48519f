// The game executable: parses the options and runs the game.
#include <iostream>
#include <string>
#include <vector>

#include "src/main/idle_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << "usage: tenthwave [--seconds N] [--speed X] [--data-dir D] [--window | --headless]"
                   " [--screenshot FILE] [--server URL]\n"
                   "  opens a window when DISPLAY or WAYLAND_DISPLAY is set, else runs headless\n"
                   "  starts the local game server for the run unless --server gives one\n";
      return 0;
    }
  }
  std::string error;
  auto options = tenthwave::parse_options(args, error);
  if (!options) {
    std::cerr << "tenthwave: " << error << '\n';
    return 2;
  }
  return tenthwave::run_game(*options, std::cout);
}
