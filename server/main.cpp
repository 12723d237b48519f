// The local game server's executable: serves until SIGTERM or SIGINT, or sends one control action
// to a running server ("control"). The first line on standard output is the port bound; every
// other line goes to standard error.
#include <httplib.h>
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

#include "server/form.h"
#include "server/game_server.h"
#include "server/server_options.h"

namespace {

int run_control(const tw_server::command_line& c) {
  httplib::Client client(c.control_url);
  client.set_connection_timeout(5);
  client.set_read_timeout(30);
  const httplib::Headers headers = {{tw_server::game_server::CONTROL_HEADER, "1"}};
  const auto result = client.Post("/control/" + c.control_action, headers, tw_server::encode_form(c.control_fields),
                                  "application/x-www-form-urlencoded");
  if (!result) {
    std::cerr << "tenthwave_server: no answer from " << c.control_url << '\n';
    return 1;
  }
  std::cout << result->body << (result->body.empty() || result->body.back() != '\n' ? "\n" : "");
  return result->status == 200 ? 0 : 1;
}

int run_server(tw_server::command_line& c) {
  // Signals are taken by one thread that waits for them, never by whichever thread they hit.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  std::error_code ec;
  const auto folder = std::filesystem::path(c.server.db_path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "tenthwave_server: cannot make the folder " << folder << ": " << ec.message() << '\n';
    return 1;
  }
#ifdef TW_SERVER_CLIENT_VERSION
  if (c.server.published_version.empty()) c.server.published_version = TW_SERVER_CLIENT_VERSION;
#endif
  try {
    tw_server::game_server server(c.server);
    const int port = server.bind();
    std::cout << port << std::endl;
    std::cerr << "tenthwave_server: serving " << server.url() << " with the database " << c.server.db_path << std::endl;
    std::thread waiter([&] {
      int signal = 0;
      sigwait(&stop_signals, &signal);
      server.stop();
    });
    server.serve();
    // serve() returns only after stop(), so the waiter is past its wait or about to be woken.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    std::cerr << "tenthwave_server: stopped" << std::endl;
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tenthwave_server: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto c = tw_server::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!c) {
    std::cerr << "tenthwave_server: " << error << '\n' << tw_server::USAGE;
    return 2;
  }
  if (c->help) {
    std::cout << tw_server::USAGE;
    return 0;
  }
  return c->control ? run_control(*c) : run_server(*c);
}
