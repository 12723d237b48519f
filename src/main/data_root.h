// tenthwave::data_root: the folder the game reads its tables (data/) and texts (lang/) from.
// $TW_RES_DIR when it is set (and then only there); else the first folder found beside the
// executable, walking up from the executable's folder and trying at each level <dir>/res (the
// source tree above a build tree: build/<preset>/src/main/tenthwave) and
// <dir>/share/tenthwave/res (an installed layout: <prefix>/bin/tenthwave). A folder counts only
// when it holds the files the game cannot start without.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tenthwave {

struct data_root_search {
  std::filesystem::path root;                 // empty: no folder holds the game's data
  std::vector<std::filesystem::path> looked;  // every folder looked at, in order
  bool from_env = false;                      // the one folder looked at was $TW_RES_DIR

  bool found() const { return !root.empty(); }
  // The one line that says where the data was looked for, when none was found.
  std::string failure_line() const;
};

// Whether the folder holds the language files and the tables the campaign needs.
bool holds_game_data(const std::filesystem::path& in_dir);

// in_env_res_dir: the value of $TW_RES_DIR (null or empty: not set).
data_root_search find_data_root(const char* in_env_res_dir, const std::filesystem::path& in_executable);

// The running program's file, links resolved; in_argv0 made absolute when the system cannot tell.
std::filesystem::path executable_path(const char* in_argv0);

}  // namespace tenthwave
