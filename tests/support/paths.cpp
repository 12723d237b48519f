/*
 * Hands out the build's path macros as strings, each built on its function's first call and
 * returned by the same reference after that.
 */
#include "tests/support/paths.h"

namespace tw_test {

const std::string& source_dir() {
  static const std::string dir = TW_SOURCE_DIR;
  return dir;
}

const std::string& game_executable() {
  static const std::string path = TW_GAME_EXECUTABLE;
  return path;
}

const std::string& server_executable() {
  static const std::string path = TW_SERVER_EXECUTABLE;
  return path;
}

const std::string& operator_executable() {
  static const std::string path = TW_OPERATOR_EXECUTABLE;
  return path;
}

}  // namespace tw_test
