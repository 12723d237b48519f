// The application's services from the platform: quitting, opening a link in the system
// browser (or store / mail application), the clipboard, what device and system it runs on,
// the product's name and version, internet reachability and the folder for persistent data.
// Headless every answer is a setting (tests set the device they mimic) and every request is
// recorded; a window backend installs the hooks that reach the real desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class network_reachability { not_reachable, reachable_via_carrier, reachable_via_local_area };
enum class runtime_platform { linux_player, windows_player, osx_player, android, iphone };

class application {
 public:
  // Asks the running app to stop after this frame (recorded even without an app).
  static void quit();
  static bool quit_requested();

  // Opens a link: only http, https, mailto and market links are passed on; false for anything
  // else (a control character, a file path, a shell command) and for an empty text. Headless
  // links are recorded; with an opener installed it is called as well.
  static bool open_url(std::string_view url);
  static const std::vector<std::string>& opened_urls();
  using url_opener = std::function<bool(const std::string&)>;
  static void set_url_opener(url_opener fn);
  // An opener that starts xdg-open with the link as its one argument (no shell involved).
  static url_opener xdg_open_opener();
  static bool is_safe_url(std::string_view url);

  static std::string clipboard_text();
  static void set_clipboard_text(std::string text);
  using clipboard_hooks = std::pair<std::function<std::string()>, std::function<void(const std::string&)>>;
  static void set_clipboard_hooks(clipboard_hooks hooks);

  static std::string device_model();
  static void set_device_model(std::string m);
  static std::string operating_system();
  static void set_operating_system(std::string os);
  static runtime_platform platform();
  static void set_platform(runtime_platform p);
  static bool is_mobile_platform();

  static std::string version();
  static void set_version(std::string v);
  static std::string product_name();
  static void set_product_name(std::string n);
  static std::string identifier();
  static void set_identifier(std::string id);

  static network_reachability internet_reachability();
  static void set_internet_reachability(network_reachability r);

  // Where saves and settings live: the set folder, else $TW_DATA_DIR, else
  // $XDG_DATA_HOME/<product>, else ~/.local/share/<product>, else ./data.
  static std::filesystem::path persistent_data_path();
  static void set_persistent_data_path(std::filesystem::path p);

  static void reset();
};

}  // namespace engine
