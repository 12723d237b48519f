// The operator console: reads its settings and credential, finds the game's data, starts the
// console (no login) and runs its commands: those given with --do, then one a line from standard
// input until "quit" or its end; or, with --window, its window after those commands.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/platform/application.h"
#include "engine/net/curl_transport.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/window/png.h"
#include "engine/window/window.h"
#include "src/main/composition_root.h"
#include "src/main/data_root.h"
#include "src/tools/operator/op_console.h"
#include "src/tools/operator/op_settings.h"
#include "src/tools/operator/op_tool_root.h"
#include "src/tools/operator/ui/op_screen.h"

namespace {

// The console's window over its screen, which asks the operator's questions from now on.
int run_window(engine::app& in_app, const ns_op_tool::op_settings& in_settings) {
  engine::screen::set_size(ns_op_tool::op_screen::WIDTH, ns_op_tool::op_screen::HEIGHT);
  engine::window window;
  std::string error;
  if (!window.open("tenthwave operator", error)) {
    std::cerr << "tenthwave_operator: cannot open a window: " << error << '\n';
    return 1;
  }
  // In window mode no further line is read, so a "yes" could not be typed; the screen has to take
  // over the questions that main's op_console answered so far.
  if (ns_op_tool::op_screen* s = ns_op_tool::op_screen::current()) s->take_questions();
  std::cout << "operator: window " << ns_op_tool::op_screen::WIDTH << " x " << ns_op_tool::op_screen::HEIGHT << '\n';
  std::cout.flush();
  window.run(in_app, in_settings.seconds);
  // A run without --screenshot ends here with 0. The picture is taken after run has returned, so
  // it shows the console's last state.
  if (in_settings.screenshot.empty()) return 0;
  const std::optional<engine::rgba_image> image = window.capture(in_app);
  // A missing picture and a failed write end the same way, with one message and exit code 1.
  if (!image || !engine::png::write_file(in_settings.screenshot, *image)) {
    std::cerr << "tenthwave_operator: could not write the screenshot " << in_settings.screenshot << '\n';
    return 1;
  }
  std::cout << "operator: screenshot " << image->width << " x " << image->height << " written to "
            << in_settings.screenshot << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for among all the arguments before any is parsed, so it needs neither a
  // credential nor otherwise valid options.
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << "usage: tenthwave_operator [--op-url URL] [--op-redis-url URL] [--credential-file FILE]\n"
                   "                          [--data-dir D] [--do COMMAND]... [--no-stdin]\n"
                   "                          [--window [--seconds N] [--screenshot FILE]]\n"
                   "  the credential: $TW_OPERATOR_CREDENTIAL, or the first line of FILE (mode 600)\n"
                   "  URL: https, or http on this machine only (defaults: "
                << ns_op_tool::op_settings::DEFAULT_OP_URL << ", " << ns_op_tool::op_settings::DEFAULT_OP_REDIS_URL
                << ")\n  then the console's commands (\"help\" lists them); with --window, after the --do\n"
                   "  commands, the console's window until it is closed (or for N seconds)\n";
      return 0;
    }
  }
  std::string error;
  const auto settings = ns_op_tool::parse_op_settings(args, std::getenv(ns_op_tool::op_settings::CREDENTIAL_ENV), error);
  // Bad settings end with 2, while failures after this point end with 1, so a calling script can
  // tell them apart.
  if (!settings) {
    std::cerr << "tenthwave_operator: " << error << '\n';
    return 2;
  }
  const tenthwave::data_root_search data =
      tenthwave::find_data_root(std::getenv("TW_RES_DIR"), tenthwave::executable_path(argv[0]));
  if (!data.found()) {
    std::cerr << "tenthwave_operator: " << data.failure_line() << '\n';
    return 1;
  }
  // Both paths must be set before op_tool_root::start, which loads the game's tables.
  engine::resources::set_root(data.root);
  engine::application::set_persistent_data_path(settings->data_dir);

  // The transport is declared before the app, so it is destroyed after it. It is installed by
  // address: each return from here on first installs null, or a pointer to a dead local would
  // remain.
  engine::net::curl_transport transport;
  engine::app app;
  tenthwave::composition_root::install_transport(&transport);
  ns_op_tool::control* console = ns_op_tool::op_tool_root::start(app, *settings);
  if (!console) {
    std::cerr << "tenthwave_operator: the game's data tables could not be loaded\n";
    tenthwave::composition_root::install_transport(nullptr);
    return 1;
  }
  int rc = 0;
  {
    // The inner block ends this object's life before op_tool_root::stop, because it refers to the
    // console and its destructor still has to take its question handler out of op_tool_mgr.
    ns_op_tool::op_console commands(app, *console, &transport, std::cout);
    std::cout << "operator: console at " << settings->op_url << " and " << settings->op_redis_url << '\n';
    commands.run("tabs");
    bool going = true;
    for (const std::string& c : settings->commands) {
      std::cout << "> " << c << '\n';
      // A "quit" among the --do commands leaves going false, which skips the remaining commands
      // and also the window or the reading of standard input.
      if (!(going = commands.run(c))) break;
    }
    std::string line;
    if (settings->window) {
      if (going) rc = run_window(app, *settings);
    } else {
      while (going && settings->read_stdin && std::getline(std::cin, line)) going = commands.run(line);
    }
    // Requests still waiting get up to 30 seconds before the console is stopped. If some remain,
    // the exit code becomes 1 even when the window ended well.
    if (!commands.settle(30.0)) rc = 1;
  }
  ns_op_tool::op_tool_root::stop();
  tenthwave::composition_root::install_transport(nullptr);
  return rc;
}
