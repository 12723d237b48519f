// log_mgr: the logging entry point every class calls with its TAG. In the game it writes
// nothing; callers still build their messages, so a debugging build can route them somewhere.
#pragma once

#include <any>
#include <string_view>

class log_mgr {
 public:
  static constexpr const char* TAG = "log_mgr";

  static log_mgr& instance() {
    static log_mgr mgr;
    return mgr;
  }

  void log(const std::any& in_msg) { (void)in_msg; }
  void log(std::string_view in_title, std::string_view in_msg) {
    (void)in_title;
    (void)in_msg;
  }
  void log_error(const std::any& in_msg) { (void)in_msg; }
  void log_error(std::string_view in_title, std::string_view in_msg) {
    (void)in_title;
    (void)in_msg;
  }

 private:
  log_mgr() = default;
};
