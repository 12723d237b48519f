// ns_op_tool::op_console: the console's command reader: one line, one action on the console's
// pages ("find NICKNAME", "page stage", "type_add NAME USE DATE", "generate POSITION N", "yes" ...;
// "help" lists them), each followed by the frames that carry its requests and their answers, then
// what the page shows, printed. A destructive action waits for "yes" on the next line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class app;
}
namespace engine::net {
class curl_transport;
}

namespace ns_op_tool {

class control;

class op_console {
 public:
  // in_transport may be null (a scripted transport's test steps the app itself).
  op_console(engine::app& in_app, control& in_control, engine::net::curl_transport* in_transport, std::ostream& out);
  ~op_console();
  // Runs one line; false for "quit".
  bool run(const std::string& in_line);
  // Frames until no operator request waits in any packet client, at most in_max_seconds of real
  // time; whether they all finished.
  bool settle(double in_max_seconds = 120.0);

 private:
  void print_page();
  engine::app& app_;
  control& control_;
  engine::net::curl_transport* transport_;
  std::ostream& out_;
  std::function<void()> pending_;
  std::string pending_text_;
};

}  // namespace ns_op_tool
