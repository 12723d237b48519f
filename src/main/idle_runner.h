// Command-line options of the game executable and the headless run that prints progress.
// Owned by main(); lives for the whole run.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tenthwave {

struct run_options {
  double seconds = 5.0;     // real seconds of frames to run headless
  float speed = 1.0f;       // time scale of the game clock
  std::string data_dir;     // persistent data folder; empty: the default one
};

// Parses "--seconds N", "--speed X", "--data-dir D" (and "--help"); an error text on failure.
std::optional<run_options> parse_options(const std::vector<std::string>& args, std::string& out_error);

// Runs the headless app with its start scene, printing one line per second; answers the exit code.
int run_headless(const run_options& options, std::ostream& out);

}  // namespace tenthwave
