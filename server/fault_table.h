// Faults switched on per request name at run time, for the client's tests of its retry, time-out
// and disconnect rules: delay the answer, answer a status, drop the connection, cut the answer
// short, answer an empty body or a given text. Thread-safe; a delay wakes early when the server
// stops, so shutting down never waits for one.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tw_server {

class fault_table {
 public:
  enum class mode { delay, status, drop, truncate, empty, text };

  struct fault {
    mode kind = mode::delay;
    double seconds = 0;    // delay: how long before the request runs and is answered
    int status = 500;      // status: the HTTP status answered
    std::string text;      // text: the body; status: an optional body
    std::size_t keep = 0;  // truncate: bytes of the real answer kept (0: half of it)
    bool run = false;      // status, drop, empty, text: run the request first (its changes stay)
    int remaining = 0;     // requests it applies to before it clears itself; 0 until cleared
  };

  // The name "*" applies to every request without a fault of its own.
  static constexpr std::string_view EVERY = "*";

  void set(const std::string& in_name, const fault& in_fault);
  // Clears the fault of a name, or every fault for "*".
  void clear(std::string_view in_name);
  // The fault this request meets, counted off when it has a limit.
  std::optional<fault> take(std::string_view in_name);
  // Sleeps the delay; false when the server stopped meanwhile.
  bool sleep(double in_seconds);
  void stop();

  static std::optional<mode> parse_mode(std::string_view in_text);

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, fault, std::less<>> faults_;
};

}  // namespace tw_server
