// An X server of a test's own: Xvfb started on a display number it picks itself (-displayfd),
// with the environment pointed at it while it runs (DISPLAY, and SDL's software path without a
// desktop bus, as on a bare X server: Mesa's software GL driver and the bus library keep
// allocations until exit, which the leak checker would report against those system libraries).
// Stopped, and the environment put back, when the object goes. start() fails (and the test
// skips) only when Xvfb is missing or cannot start; scripts/setup installs it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace window_test {

class xvfb_server {
 public:
  // in_screen: the X screen's size and depth, as Xvfb takes it ("1000x560x24" for a small one).
  bool start(std::string& error, const char* in_screen = "1600x900x24") {
    int fds[2];
    if (::pipe(fds) != 0) {
      error = "no pipe";
      return false;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, 1);
        ::dup2(null, 2);
      }
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", in_screen, "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
      ::close(fds[0]);
      error = "no fork";
      return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && number.find('\n') == std::string::npos) {
      if (::poll(&p, 1, 200) <= 0) continue;
      char buf[16];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
      error = "Xvfb did not start (is the xvfb package installed?)";
      stop();
      return false;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    const std::pair<const char*, std::string> env[] = {{"DISPLAY", display_},
                                                       {"WAYLAND_DISPLAY", ""},
                                                       {"SDL_RENDER_DRIVER", "software"},
                                                       {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                                                       {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
    for (const auto& [name, value] : env) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      ::setenv(name, value.c_str(), 1);
    }
    return true;
  }
  void stop() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    saved_.clear();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  ~xvfb_server() { stop(); }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace window_test
