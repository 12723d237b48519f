/*
 * Finds the game's data folder: the one named by the caller, or else the first match on a climb
 * from the executable's folder up to the root. holds_game_data judges each candidate, and each one
 * tried is recorded so that failure_line can name it; root is set only on a match.
 */
#include "src/main/data_root.h"

#include <array>
#include <system_error>

namespace tenthwave {

namespace fs = std::filesystem;

namespace {

// The files without which the game shows blank texts, no party and no waves.
constexpr std::array<const char*, 8> REQUIRED_FILES = {
    "lang/lang_kr.json", "lang/lang_eng.json", "data/hero.json",  "data/soldier.json",
    "data/monster.json", "data/stage.json",    "data/skill.json", "data/buff.json"};

}  // namespace

bool holds_game_data(const fs::path& in_dir) {
  std::error_code ec;
  for (const char* file : REQUIRED_FILES) {
    // The error_code form makes an unreadable path count as missing instead of throwing.
    if (!fs::is_regular_file(in_dir / file, ec)) return false;
  }
  return true;
}

data_root_search find_data_root(const char* in_env_res_dir, const fs::path& in_executable) {
  data_root_search search;
  auto try_dir = [&search](const fs::path& in_dir) {
    search.looked.push_back(in_dir);
    if (!holds_game_data(in_dir)) return false;
    search.root = in_dir;
    return true;
  };
  if (in_env_res_dir && *in_env_res_dir) {
    // A folder the player names is the only one looked at: another copy found instead would
    // hide the mistake.
    search.from_env = true;
    try_dir(in_env_res_dir);
    return search;
  }
  std::error_code ec;
  fs::path dir = in_executable.has_parent_path() ? in_executable.parent_path() : fs::current_path(ec);
  while (!dir.empty()) {
    // For /opt/tw/bin/game this tries /opt/tw/bin/res, /opt/tw/bin/share/tenthwave/res, then
    // /opt/tw/res and so on; the nearest match wins.
    if (try_dir(dir / "res") || try_dir(dir / "share" / "tenthwave" / "res")) return search;
    const fs::path up = dir.parent_path();
    // The root folder is its own parent, so without this the climb would never end.
    if (up == dir) break;
    dir = up;
  }
  return search;
}

std::string data_root_search::failure_line() const {
  std::string line = "no game data (a folder with the game's data/ and lang/ files)";
  line += from_env ? " in TW_RES_DIR=" : "; looked in ";
  for (std::size_t i = 0; i < looked.size(); ++i) {
    if (i > 0) line += ", ";
    line += looked[i].string();
  }
  if (!from_env) line += "; set TW_RES_DIR to the game's res folder";
  return line;
}

fs::path executable_path(const char* in_argv0) {
  std::error_code ec;
  // On Linux this link names the running binary whatever argv[0] says; elsewhere the read fails
  // and argv[0] is resolved against the current folder.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self;
  if (!in_argv0 || !*in_argv0) return {};
  fs::path given(in_argv0);
  fs::path absolute = fs::absolute(given, ec);
  if (ec) return given;
  fs::path real = fs::weakly_canonical(absolute, ec);
  return ec ? absolute : real;
}

}  // namespace tenthwave
