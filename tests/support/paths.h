// tw_test::source_dir, tw_test::game_executable, tw_test::server_executable: where this build's
// source tree and executables are. Only paths.cpp is compiled with them, so every other test object is the same
// in every clone of the tree (and a second clone takes them from the compiler cache).
#pragma once

#include <string>

namespace tw_test {

// The top folder of the source tree.
const std::string& source_dir();
// The game executable of this build.
const std::string& game_executable();
// The local game server's executable of this build.
const std::string& server_executable();
// The operator console's executable of this build.
const std::string& operator_executable();

}  // namespace tw_test
