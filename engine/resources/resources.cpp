/*
 * Turns resource paths into text, looking in an in-memory overlay before the folder on disk. Each
 * path is first checked as a string by is_safe_path, then find_file checks where the file really
 * lies once links are followed. load_async reads nothing itself: it only fixes the frame from
 * which its request may look the path up.
 */
#include "engine/resources/resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/app.h"
#include "engine/resources/load_request.h"
#include "engine/resources/templates.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct resource_state {
  std::optional<fs::path> root;
  std::map<std::string, std::string, std::less<>> overlay;
};

resource_state& state() {
  static resource_state s;
  return s;
}

// True when `p` (already canonical) lies inside `base` (canonical).
bool inside(const fs::path& base, const fs::path& p) {
  // Compares whole path elements, so /res2/a is not inside /res, as a plain string prefix test
  // would say.
  auto b = base.begin();
  auto q = p.begin();
  for (; b != base.end(); ++b, ++q) {
    if (b->empty()) continue;  // trailing separator of the base
    if (q == p.end() || *b != *q) return false;
  }
  return true;
}

}  // namespace

fs::path resources::root() {
  if (state().root) return *state().root;
  // An empty variable counts as unset.
  if (const char* env = std::getenv("TW_RES_DIR"); env && *env) return fs::path(env);
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  return ec ? fs::path("res") : cwd / "res";
}

void resources::set_root(fs::path dir) { state().root = std::move(dir); }

bool resources::is_safe_path(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // With <= the loop runs once more after a trailing slash, so "a/" yields an empty last segment
  // and is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view seg = path.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (char c : seg) {
      if (c == '\\' || c == ':' || c == '\0') return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> resources::find_file(std::string_view path) {
  if (!is_safe_path(path)) return std::nullopt;
  std::error_code ec;
  // The base must be canonical like the file it is compared with, or a root reached through a
  // symlink would never match. The weak form also accepts a root that does not exist.
  const fs::path base = fs::weakly_canonical(root(), ec);
  if (ec) return std::nullopt;
  // The order decides which file wins: with both hero.json and hero.txt present, "data/hero" names
  // the first.
  static const char* const extensions[] = {".json", ".txt", ".bytes", ""};
  for (const char* ext : extensions) {
    fs::path candidate = root() / (std::string(path) + ext);
    if (!fs::is_regular_file(candidate, ec)) continue;
    // A symlink inside the folder may point anywhere: judge where the file really is.
    const fs::path real = fs::canonical(candidate, ec);
    // A file that resolves outside the root is passed over and the next extension is still tried.
    if (ec || !inside(base, real)) continue;
    return real;
  }
  return std::nullopt;
}

std::optional<std::string> resources::load_text(std::string_view path) {
  if (!is_safe_path(path)) return std::nullopt;
  // An overlay text wins even when it is empty, and the disk is then not touched.
  if (auto it = state().overlay.find(path); it != state().overlay.end()) return it->second;
  const auto file = find_file(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::shared_ptr<load_request> resources::load_async(std::string_view path) {
  if (!is_safe_path(path)) return nullptr;
  const app* a = app::current();
  const std::int64_t now = a ? a->frame_count() : 0;
  // At frame 10 a path not yet held is ready at 11, a held one at 10. Without an app the request
  // is ready at once.
  const std::int64_t ready = (templates::held(path) || !a) ? now : now + 1;
  return std::make_shared<load_request>(std::string(path), ready);
}

bool resources::add_text(std::string_view path, std::string text) {
  if (!is_safe_path(path)) return false;
  state().overlay.insert_or_assign(std::string(path), std::move(text));
  return true;
}

void resources::remove_text(std::string_view path) {
  // Erases through an iterator because erasing by a string_view key needs C++23.
  if (auto it = state().overlay.find(path); it != state().overlay.end()) state().overlay.erase(it);
}

void resources::reset() {
  state().overlay.clear();
  state().root.reset();
}

}  // namespace engine
