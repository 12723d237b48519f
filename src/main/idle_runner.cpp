#include "src/main/idle_runner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/net/curl_transport.h"
#include "engine/net/url_policy.h"
#include "engine/platform/application.h"
#include "engine/core/debug_log.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/play_time_updater.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/framework/core/layer_mgr.h"
#include "src/main/campaign_stand_in.h"
#include "src/main/composition_root.h"
#include "src/main/frame_driver.h"
#include "src/main/lang_choice.h"
#include "src/main/login_progress.h"
#include "src/main/login_stand_in.h"
#include "src/main/quest_stand_in.h"
#include "src/main/server_child.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/main/server_watch.h"
#include "src/services/save/save_data_mgr.h"

namespace tenthwave {

namespace {

// Unscaled seconds a headless run with a starting hook gives the login to reach the campaign.
constexpr double ENTER_GAME_MAX_SEC = 60.0;

bool parse_double(const std::string& text, double& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && std::isfinite(out);
}

// The languages --lang names, by the name the player types.
struct lang_option {
  lang_enum::lang_type type;
  const char* name;
};
constexpr lang_option LANG_OPTIONS[] = {{lang_enum::lang_type::KR, "kr"}, {lang_enum::lang_type::ENG, "eng"}};

std::optional<lang_enum::lang_type> parse_lang(const std::string& in_name) {
  for (const lang_option& option : LANG_OPTIONS) {
    if (in_name == option.name) return option.type;
  }
  return std::nullopt;
}

std::string default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tenthwave";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tenthwave";
  return "tenthwave-data";
}

// The campaign position and the wallet's gold, as "stage 1-1-3 wave 4 gold 1234".
std::string campaign_progress() {
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  const auto* gold = ns_goods::goods_mgr::instance().get_value_infinity(
      ns_reward::reward_enum::type::GOODS, static_cast<int>(ns_goods::goods_enum::goods_type::GOLD));
  return "stage " + std::to_string(place.current_lv()) + "-" + std::to_string(place.current_chapter()) + "-" +
         std::to_string(place.current_stage()) + " wave " + std::to_string(place.current_wave()) + " gold " +
         (gold ? gold->ToString() : std::string("0"));
}

// Reports the clocks and the campaign once per real second of frames.
class progress_reporter final : public engine::component {
 public:
  explicit progress_reporter(std::ostream& out) : out_(out) {}

 protected:
  void update() override {
    const double now = app().unscaled_time();
    if (now + 1e-9 >= next_report_) {
      ++reports_;
      char line[128];
      std::snprintf(line, sizeof line, "[%d s] frame %lld, game time %.2f s, scene %s", reports_,
                    static_cast<long long>(app().frame_count()), app().time(), app().active_scene().c_str());
      out_ << line << ", " << campaign_progress() << '\n';
      out_.flush();
      next_report_ += 1.0;
    }
  }

 private:
  std::ostream& out_;
  double next_report_ = 1.0;
  int reports_ = 0;
};

}  // namespace

std::optional<run_options> parse_options(const std::vector<std::string>& args, std::string& out_error) {
  run_options o;
  o.display = display_mode::automatic;
  bool forced = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        out_error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!parse_double(v, s) || s < 0 || s > 86400) {
        out_error = "--seconds takes a number of seconds from 0 to 86400";
        return std::nullopt;
      }
      o.seconds = s;
      o.seconds_given = true;
    } else if (a == "--speed") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!parse_double(v, s) || s < 0 || s > 100) {
        out_error = "--speed takes a game-clock speed from 0 to 100";
        return std::nullopt;
      }
      o.speed = static_cast<float>(s);
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.data_dir = v;
    } else if (a == "--window" || a == "--headless") {
      const display_mode m = a == "--window" ? display_mode::window : display_mode::headless;
      if (forced && o.display != m) {
        out_error = "--window and --headless exclude each other";
        return std::nullopt;
      }
      o.display = m;
      forced = true;
    } else if (a == "--server") {
      if (!value(v)) return std::nullopt;
      while (!v.empty() && v.back() == '/') v.pop_back();
      if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
        out_error = "--server takes the server's base address, as http://host:port";
        return std::nullopt;
      }
      // The client talks plain http only to this machine; anything farther goes over https.
      if (std::string why; !engine::net::is_allowed_url(v, &why)) {
        out_error = "--server " + v + ": " + why;
        return std::nullopt;
      }
      o.server_url = v;
    } else if (a == "--lang") {
      if (!value(v)) return std::nullopt;
      const auto lang = parse_lang(v);
      if (!lang) {
        out_error = "--lang takes kr or eng";
        return std::nullopt;
      }
      o.lang = *lang;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        out_error = "--screenshot needs a file name";
        return std::nullopt;
      }
      o.screenshot = v;
    } else {
      out_error = "unknown option " + a +
                  " (options: --seconds N, --speed X, --data-dir D, --window, --headless, --screenshot FILE,"
                  " --server URL, --lang kr|eng)";
      return std::nullopt;
    }
  }
  if (o.data_dir.empty()) o.data_dir = default_data_dir();
  return o;
}

int run_game(const run_options& options, std::ostream& out, const std::function<void(engine::app&)>& on_started) {
  std::error_code ec;
  std::filesystem::create_directories(options.data_dir, ec);
  if (ec) {
    out << "cannot use data folder " << options.data_dir << ": " << ec.message() << '\n';
    return 1;
  }
  // What the player must hear (a damaged save set aside) goes where the run's output goes; debug
  // builds still print the developers' warnings and errors.
  engine::debug_log::set_sink([&out](engine::log_level in_level, const std::string& in_text) {
    if (in_level == engine::log_level::notice) {
      out << in_text << '\n';
      out.flush();
      return;
    }
#ifndef NDEBUG
    if (in_level != engine::log_level::info) {
      std::fprintf(stderr, "%s: %s\n", in_level == engine::log_level::error ? "error" : "warning", in_text.c_str());
    }
#endif
  });
  struct sink_reset {
    ~sink_reset() { engine::debug_log::set_sink(nullptr); }
  } sink_guard;
  // The game server: the one given, or the local one as a child for the length of the run. The
  // client reads its address from the settings; a server that does not answer is reported, and
  // the login then waits at its disconnect dialog.
  server_child local_server;
  std::string server_url = options.server_url;
  if (server_url.empty()) {
    std::string error;
    const std::string db = (std::filesystem::path(options.data_dir) / "server.db").string();
    const std::string log = (std::filesystem::path(options.data_dir) / "server.log").string();
    if (local_server.start(server_child::executable(), db, log, error)) {
      server_url = local_server.url();
      out << "server: started the local game server (pid " << local_server.pid() << ") at " << server_url
          << ", database " << db << '\n';
      if (local_server.seeded_opponents() > 0) {
        out << "server: a new database with " << local_server.seeded_opponents() << " PvP opponents to fight\n";
      }
    } else {
      out << "server: could not start the local game server: " << error << '\n';
    }
  }
  if (!server_url.empty()) {
    std::string error;
    if (server_child::answers(server_url, error)) {
      out << "server: " << server_url << " answers\n";
    } else {
      out << "server: " << server_url << " does not answer: " << error << '\n';
    }
    conf::IP_MAIN = server_url;
  }

  // The packet clients post through libcurl for the length of the run (made before the app, so
  // it outlives every object that holds an attempt).
  engine::net::curl_transport transport;
  // A run's app counts its frames from 0, and the input keeps its key stamps by frame number: a
  // key an earlier run in this process let go of must not come up again in this one.
  engine::input::reset();
  engine::app app;
  composition_root::install_transport(&transport);
  struct uninstall {
    ~uninstall() { composition_root::install_transport(nullptr); }
  } uninstall_at_end;
  // The first scene's persistent services: clocks, timer, scene manager, loaders, sound, the
  // loading canvas and back-key stack, and the player's saved data, read from the data folder
  // (a fresh player's files are written there on the first run).
  engine::application::set_persistent_data_path(options.data_dir);
  composition_root::start(app);
  engine::game_object* persistent = engine::game_object::create("progress");
  persistent->dont_destroy_on_load();
  persistent->add_component<progress_reporter>(out);
  server_watch* watch = persistent->add_component<server_watch>(out, &transport);
  login_stand_in* stand_in = persistent->add_component<login_stand_in>(out);
  campaign_stand_in* player = persistent->add_component<campaign_stand_in>(out);
  quest_stand_in* quests = persistent->add_component<quest_stand_in>(out);
  // The two players share the screen: the campaign's waits for a quest visit to end, and no quest
  // visit starts while the campaign's hero popup visit is due.
  player->set_waits_while([quests] { return quests->is_busy(); });
  quests->set_waits_while([player] { return player->is_busy(); });
  login_progress progress_lines(out);
  lang_choice language(options.lang, out);
  // Every scene change stops the auto save; the game scene's arrival starts its period again.
  app.on_scene_loaded([](const std::string& in_scene) {
    ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
    if (scenes && saves && in_scene == scenes->get_scene_filename(ns_scene::scene_enum::index::GAME))
      saves->save_auto_timer_start();
  });
  // The requested speed fast-forwards the game clock under the game's own time scale, which the
  // settings, pauses and battle speeds keep changing.
  app.set_run_speed(options.speed);

  // Start where the game starts: the login scene loads the settings, the tables and the saves,
  // signs the player in with the server and enters the campaign (a new player's opening story
  // first) through the loading scene.
  if (!composition_root::enter_login(app)) {
    out << "the start scene could not be loaded\n";
    return 1;
  }
  // A headless run is answered by the stand-in: the fixtures' on_started sees the campaign as the
  // login entered it.
  if (on_started && !frame_driver::wants_window(options)) {
    stand_in->set_acts_for_player(true);
    composition_root::enter_game(app, ENTER_GAME_MAX_SEC);
  }
  if (on_started) on_started(app);
  // The campaign's player plays only the run's own frames: a fixture's on_started plays as it likes.
  const bool follows_quests = !on_started || options.quest_player;
  const int frames_rc = frame_driver::run(app, options, out, [watch, stand_in, player, quests, follows_quests] {
    watch->set_acts_for_player(true);
    stand_in->set_acts_for_player(true);
    player->set_acts_for_player(true);
    quests->set_acts_for_player(follows_quests);
  });
  // The state the run ends with, which the saves below write: the last once-a-second line may be
  // up to a second older.
  {
    char line[128];
    std::snprintf(line, sizeof line, "[end] frame %lld, scene %s", static_cast<long long>(app.frame_count()),
                  app.active_scene().c_str());
    out << line << ", " << campaign_progress() << '\n';
  }
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) {
    out << "no save-data manager: nothing was written in " << options.data_dir << '\n';
    return 1;
  }
  if (!saves->save_all()) {
    out << "could not write every save file in " << options.data_dir << ": " << saves->last_error() << '\n';
    return 1;
  }
  if (local_server.running()) {
    const int status = local_server.stop();
    if (status == 0) {
      out << "server: stopped\n";
    } else {
      out << "server: ended with status " << status << " (its log: " << options.data_dir << "/server.log)\n";
    }
  }
  return frames_rc;
}

}  // namespace tenthwave
