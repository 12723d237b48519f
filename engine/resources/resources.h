// Text resources read from the game's resource folder by path without extension
// ("data/hero" -> <root>/data/hero.json). The root is a setting: TW_RES_DIR, else res/ under the
// working directory. Paths never leave the root: "..", absolute paths and symlinks that point
// outside are refused. Tests may lay in-memory texts over the folder (add_text), which win.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class load_request;

class resources {
 public:
  // The resource root: set_root, else $TW_RES_DIR, else ./res.
  static std::filesystem::path root();
  static void set_root(std::filesystem::path dir);

  // A relative path of plain segments: no "..", ".", empty segment, backslash, drive or
  // leading '/'. Checked before any file is touched.
  static bool is_safe_path(std::string_view path);
  // The file a path names (first of .json, .txt, .bytes, then the bare name), or nullopt when
  // the path is unsafe, nothing is there, or the file resolves outside the root.
  static std::optional<std::filesystem::path> find_file(std::string_view path);

  // The text at the path, or nullopt (unsafe path, missing file, unreadable file).
  static std::optional<std::string> load_text(std::string_view path);
  static bool exists(std::string_view path) { return load_text(path).has_value(); }

  // Asynchronous load of whatever lies at the path (object template first, then text). The
  // request completes on the next frame, or at once for an asset loaded before. Null when the
  // path is empty or unsafe (no request could be made).
  static std::shared_ptr<load_request> load_async(std::string_view path);

  // In-memory texts laid over the folder (fixtures, generated data). False for an unsafe path.
  static bool add_text(std::string_view path, std::string text);
  static void remove_text(std::string_view path);
  // Drops the overlay and the root setting.
  static void reset();
};

}  // namespace engine
