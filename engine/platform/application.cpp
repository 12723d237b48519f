/*
 * Answers platform questions from one process-wide app_state, which the setters change and reset()
 * puts back to its defaults. Links and clipboard texts are recorded there and also handed to a
 * hook if one is installed. Only the quit calls look beyond it, to the current app, and only the
 * system name and data folder fall back on the real machine. Nothing here locks, so calls from
 * several threads need outside ordering.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>

#include "engine/core/app.h"

// POSIX leaves this declaration to the program; it lets the spawned process inherit the
// environment.
extern char** environ;

namespace engine {

namespace {

// Joins kernel name and release, as in "Linux 6.1.0".
std::string detect_os() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

struct app_state {
  bool quit = false;
  std::vector<std::string> urls;
  application::url_opener opener;
  std::string clipboard;
  application::clipboard_hooks clipboard_hooks;
  std::string device_model = "headless";
  // Empty until first asked for or set, so detection runs at most once between resets.
  std::optional<std::string> os;
  runtime_platform platform = runtime_platform::linux_player;
  std::string version = "0.1.0";
  std::string product = "tenthwave";
  std::string identifier = "com.tenthwave.game";
  network_reachability reachability = network_reachability::reachable_via_local_area;
  std::optional<std::filesystem::path> data_path;
};

app_state& state() {
  static app_state s;
  return s;
}

}  // namespace

void application::quit() {
  state().quit = true;
  // The flag above is kept as well, so a request made before an app exists still counts. reset()
  // clears that flag but does not touch the app.
  if (app* a = app::current()) a->quit();
}

bool application::quit_requested() {
  const app* a = app::current();
  return state().quit || (a && a->quit_requested());
}

bool application::is_safe_url(std::string_view url) {
  static const std::string_view schemes[] = {"http://", "https://", "mailto:", "market://"};
  bool known = false;
  for (auto s : schemes) known = known || (url.size() > s.size() && url.substr(0, s.size()) == s);
  if (!known) return false;
  // Read as unsigned char so that UTF-8 bytes of 0x80 and up do not turn negative and fail the
  // control character test.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7F || c == ' ') return false;
  }
  return true;
}

bool application::open_url(std::string_view url) {
  if (!is_safe_url(url)) return false;
  // Recorded before the opener runs, so a link stays in the list even when the opener reports
  // failure.
  state().urls.emplace_back(url);
  if (state().opener) return state().opener(std::string(url));
  return true;
}

const std::vector<std::string>& application::opened_urls() { return state().urls; }
void application::set_url_opener(url_opener fn) { state().opener = std::move(fn); }

application::url_opener application::xdg_open_opener() {
  return [](const std::string& url) {
    // Checked again because the opener can be called without going through open_url.
    if (!is_safe_url(url)) return false;
    // posix_spawnp takes non-const argument pointers, hence the local copies.
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Blocks the caller until xdg-open exits, and reaps the child so that it does not linger as a
    // zombie.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
}

std::string application::clipboard_text() {
  if (state().clipboard_hooks.first) return state().clipboard_hooks.first();
  return state().clipboard;
}

void application::set_clipboard_text(std::string text) {
  if (state().clipboard_hooks.second) state().clipboard_hooks.second(text);
  // Kept even when a hook took the text, so it can be read back if no read hook is set. The move
  // must come after the hook's call.
  state().clipboard = std::move(text);
}

void application::set_clipboard_hooks(clipboard_hooks hooks) { state().clipboard_hooks = std::move(hooks); }

std::string application::device_model() { return state().device_model; }
void application::set_device_model(std::string m) { state().device_model = std::move(m); }
std::string application::operating_system() {
  if (!state().os) state().os = detect_os();
  return *state().os;
}
void application::set_operating_system(std::string os) { state().os = std::move(os); }
runtime_platform application::platform() { return state().platform; }
void application::set_platform(runtime_platform p) { state().platform = p; }
bool application::is_mobile_platform() {
  return state().platform == runtime_platform::android || state().platform == runtime_platform::iphone;
}

std::string application::version() { return state().version; }
void application::set_version(std::string v) { state().version = std::move(v); }
std::string application::product_name() { return state().product; }
void application::set_product_name(std::string n) { state().product = std::move(n); }
std::string application::identifier() { return state().identifier; }
void application::set_identifier(std::string id) { state().identifier = std::move(id); }

network_reachability application::internet_reachability() { return state().reachability; }
void application::set_internet_reachability(network_reachability r) { state().reachability = r; }

// The environment is read on each call, and a variable set to an empty text counts as unset.
// TW_DATA_DIR is used as it stands, while the next two add the product name: HOME=/home/me and
// product "demo" give /home/me/.local/share/demo. The folder is not created here.
std::filesystem::path application::persistent_data_path() {
  if (state().data_path) return *state().data_path;
  if (const char* d = std::getenv("TW_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / state().product;
  if (const char* h = std::getenv("HOME"); h && *h) {
    return std::filesystem::path(h) / ".local" / "share" / state().product;
  }
  return std::filesystem::path("data");
}

void application::set_persistent_data_path(std::filesystem::path p) { state().data_path = std::move(p); }

void application::reset() { state() = app_state{}; }

}  // namespace engine
