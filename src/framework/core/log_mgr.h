// log_mgr: the logging entry point every class calls with its TAG. Lines go to the engine's log
// (engine/core/debug_log.h): a debug build prints the errors, a release build stays quiet as
// the game's logger always was (but for the notices meant for the player), and tests see every
// error line.
#pragma once

#include <any>
#include <string>
#include <string_view>

class log_mgr {
 public:
  static constexpr const char* TAG = "log_mgr";

  static log_mgr& instance() {
    static log_mgr mgr;
    return mgr;
  }

  // An information line.
  void log(const std::any& in_msg);
  void log(std::string_view in_title, std::string_view in_msg);
  // An error line: "<title>: <message>".
  void log_error(const std::any& in_msg);
  void log_error(std::string_view in_title, std::string_view in_msg);
  // A line for the player running the game (a damaged save set aside), printed in every build.
  void log_notice(std::string_view in_msg);

  // The text of a boxed message: texts as they stand, numbers and bools in their plain form.
  static std::string text_of(const std::any& in_msg);

 private:
  log_mgr() = default;
};
