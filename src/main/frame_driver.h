// Runs the started game's frames where the options send them: in a desktop window when a
// display is announced (or --window forces it), else headless at fixed 1/60 s steps, saying so
// in one line; then writes the screenshot of the last frame when one was asked for (headless,
// the scene is drawn into a picture in memory).
#pragma once

#include <functional>
#include <ostream>

#include "src/main/idle_runner.h"

namespace engine {
class app;
}

namespace tenthwave {

class frame_driver {
 public:
  // Answers the exit code of the frames (0, or 1 when a forced window or the screenshot failed).
  // on_headless runs once just before headless frames start.
  static int run(engine::app& app, const run_options& options, std::ostream& out,
                 const std::function<void()>& on_headless = {});
  // Whether the options ask for a window: forced, or automatic with a display announced (the
  // window may still fail to open).
  static bool wants_window(const run_options& options);
};

}  // namespace tenthwave
