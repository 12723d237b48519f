#include "src/main/idle_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/app.h"
#include "engine/resources/templates.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_template.h"
#include "src/features/login/ui/loading_gauge.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/sort_mgr.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/framework/core/serializer.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_info_record.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_record.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/support/expect_error.h"
#include "tests/support/long_tests.h"
#include "tests/support/paths.h"
#include "tests/support/plain_nrbf.h"

namespace {

namespace fs = std::filesystem;

// How long a test waits for a condition of a run before it calls the run hung.
constexpr auto HANG_GUARD = std::chrono::minutes(10);

// A fresh data folder per test and the player's managers as a new process has them.
class IdleRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = scratch_folder() / ("tw_idle_runner_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    reset_player();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    fs::remove(log_path());
    reset_player();
  }
  // A folder in memory where there is one: a run rewrites the play record every second and
  // flushes each write to disk, which a busy disk makes slow; what is tested is what is written.
  static fs::path scratch_folder() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
  }
  static void reset_player() { tenthwave::composition_root::reset_state(); }
  tenthwave::run_options options(double seconds, float speed = 1.0f) const {
    tenthwave::run_options o;
    o.seconds = seconds;
    o.speed = speed;
    o.data_dir = dir_.string();
    return o;
  }
  fs::path log_path() const { return dir_.string() + ".log"; }

  // Starts the game executable as ./play does, its output going to log_path(); the process id,
  // or -1.
  pid_t start_game(double seconds, float speed) const {
    const std::vector<std::string> args = {tw_test::game_executable(), "--headless", "--seconds", std::to_string(seconds),
                                           "--speed",          std::to_string(speed), "--data-dir", dir_.string()};
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
  }
  // Starts a run far longer than any test waits and kills it (SIGKILL) once `in_ready` holds,
  // asked every `in_poll`; false when the run ended first or `in_ready` never held. The limit
  // only guards against a run that hangs: a busy machine may take minutes to get there.
  bool kill_when(float in_speed, const std::function<bool()>& in_ready,
                 std::chrono::milliseconds in_poll = std::chrono::milliseconds(20)) const {
    const pid_t child = start_game(86400, in_speed);
    if (child <= 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
    bool ready = false;
    while (!ready && std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) return false;
      ready = in_ready();
      if (!ready) std::this_thread::sleep_for(in_poll);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return ready;
  }
  // Whether every file was written after the time kept for it.
  static bool rewritten(std::span<const fs::path> in_files, std::span<const fs::file_time_type> in_written) {
    std::error_code ec;
    for (std::size_t i = 0; i < in_files.size(); ++i) {
      if (!(fs::last_write_time(in_files[i], ec) > in_written[i]) || ec) return false;
    }
    return true;
  }
  // The last write time of each file, every one of which must be there.
  static void last_written(std::span<const fs::path> in_files, std::span<fs::file_time_type> out_written) {
    for (std::size_t i = 0; i < in_files.size(); ++i) {
      ASSERT_TRUE(fs::exists(in_files[i])) << in_files[i];
      out_written[i] = fs::last_write_time(in_files[i]);
    }
  }
  // A run at the real speed killed once its output shows two seconds played.
  bool kill_after_two_seconds() const {
    return kill_when(1.0f, [this] { return read_log().find("[2 s]") != std::string::npos; },
                     std::chrono::milliseconds(10));
  }
  std::string read_log() const {
    std::ifstream in(log_path());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The play time that the record file on disk holds; -1 while there is none.
  std::int64_t played_on_disk() const {
    auto payload = ns_save_data::util_save::read_payload((dir_ / "save_data_record.dat").string());
    auto record = serializer::Deserialize<ns_record::record_info_mgr::saved_data>(payload);
    return record ? record->play_time : -1;
  }
  // The game clock of the last progress line in a run's output; -1 before the first.
  static double last_game_time(const std::string& out) {
    const std::string key = "game time ";
    const std::size_t at = out.rfind(key);
    return at == std::string::npos ? -1.0 : std::strtod(out.c_str() + at + key.size(), nullptr);
  }

  // The campaign of each progress line in a run's output, in order: (lv, chapter, stage, wave,
  // gold), the gold as a whole number (its thousands separators dropped).
  struct campaign_line {
    int lv, chapter, stage, wave;
    long long gold;
    std::size_t at;  // where the line ends in the output
    bool is_at_or_past(const campaign_line& in_other) const {
      return std::tie(lv, chapter, stage) >= std::tie(in_other.lv, in_other.chapter, in_other.stage);
    }
  };
  static std::vector<campaign_line> campaign_lines(const std::string& out) {
    static const std::regex line(R"(\] frame .*, scene game, stage (\d+)-(\d+)-(\d+) wave (\d+) gold ([\d,]+)\n)");
    std::vector<campaign_line> found;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
      const std::smatch& m = *it;
      std::string gold = m[5];
      std::erase(gold, ',');
      found.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoll(gold),
                       static_cast<std::size_t>(m.position(0) + m.length(0))});
    }
    return found;
  }

  // The records of one class in a save file, read the way another program would.
  static std::vector<plain_nrbf::object> saved_objects(const fs::path& in_file, const std::string& in_class) {
    std::ifstream in(in_file, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto outer = plain_nrbf::read(file);
    const plain_nrbf::object* payload = outer ? outer->get(outer->root) : nullptr;
    const auto inner = payload ? plain_nrbf::read(payload->bytes) : std::nullopt;
    std::vector<plain_nrbf::object> out;
    if (!inner) return out;
    for (const auto& [id, obj] : inner->objects) {
      if (obj.cls == in_class) out.push_back(obj);
    }
    return out;
  }
  static std::int64_t member_int(const plain_nrbf::object& in_obj, const char* in_name) {
    const plain_nrbf::value* v = plain_nrbf::stream::member(in_obj, in_name);
    return v && v->k == plain_nrbf::value::kind::integer ? v->i : -999;
  }

  fs::path dir_;
};

// Started the way ./play starts it, the game has every seam the composition root binds connected,
// its persistent services made, and the services that once stayed silent answering.
TEST_F(IdleRunnerTest, StartedAsPlayEverySeamIsConnected) {
  std::vector<tenthwave::composition_root::seam> seams;
  std::vector<std::string> missing_units;
  bool services = false;
  std::string pvp_name, sort_label, level_text;
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(options(0.5), out, [&](engine::app&) {
              seams = tenthwave::composition_root::seams();
              for (const ns_unit::unit_template_data& layout : ns_unit::unit_template::samples()) {
                const std::string path = ns_unit::unit_template::path(layout);
                if (!engine::templates::contains(path)) missing_units.push_back(path);
              }
              services = ns_scene::scene_mgr::instance() && ns_timer::timer::instance() &&
                         time_updater::instance() && ns_sound::sound_mgr::instance() &&
                         ns_loader::resource_loader::instance() &&
                         ns_input_checker::esc_input_checker::instance() &&
                         ns_save_data::save_data_mgr::instance();
              pvp_name = ns_scene::scene_mgr::instance()->str_name(ns_scene::scene_enum::index::PVP_BASIC);
              sort_label = ns_sort::sort_mgr::instance().str_type(ns_sort::sort_enum::type::SCENE_GAME);
              level_text = ns_unit::unit_mgr::instance().str_lv(5);
            }),
            0)
      << out.str();
  ASSERT_FALSE(seams.empty());
  for (const auto& s : seams) EXPECT_TRUE(s.connected) << s.name;
  EXPECT_TRUE(missing_units.empty()) << missing_units.front();
  EXPECT_TRUE(services);
  EXPECT_FALSE(pvp_name.empty());
  EXPECT_FALSE(sort_label.empty());
  EXPECT_FALSE(level_text.empty());
}

TEST_F(IdleRunnerTest, OptionsAreCheckedAndDefaulted) {
  std::string error;
  auto o = tenthwave::parse_options({"--seconds", "2.5", "--speed", "3", "--data-dir", "/tmp/x"}, error);
  ASSERT_TRUE(o);
  EXPECT_DOUBLE_EQ(o->seconds, 2.5);
  EXPECT_FLOAT_EQ(o->speed, 3.0f);
  EXPECT_EQ(o->data_dir, "/tmp/x");
  EXPECT_EQ(o->lang, lang_enum::lang_type::NONE);  // the saved language
  EXPECT_EQ(tenthwave::parse_options({"--lang", "eng"}, error)->lang, lang_enum::lang_type::ENG);
  EXPECT_EQ(tenthwave::parse_options({"--lang", "kr"}, error)->lang, lang_enum::lang_type::KR);
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"--seconds"}, {"--seconds", "-1"}, {"--speed", "fast"}, {"--seconds", "nan"}, {"--colour"},
           {"--server", "http://game.example:4000"}, {"--server", "https://game.example/?a=1"}, {"--lang"},
           {"--lang", "jp"}, {"--lang", "ENG"}}) {
    EXPECT_FALSE(tenthwave::parse_options(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

// The player's progress survives a restart: the second run reads what the first one wrote. Each
// run's seconds count from its arrival in the campaign (the hook waits for it), however long the
// login took.
TEST_F(IdleRunnerTest, SecondRunContinuesFromTheSavedFiles) {
  const auto in_campaign = [](engine::app&) {};
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(8), first, in_campaign), 0) << first.str();
  EXPECT_NE(first.str().find("[3 s]"), std::string::npos) << first.str();
  EXPECT_NE(first.str().find("scene game"), std::string::npos) << first.str();
  EXPECT_TRUE(fs::exists(dir_ / "save_data_record.dat"));
  const auto played = ns_record::record_info_mgr::instance().play_time();
  EXPECT_GE(played, 2);

  ns_record::record_info_mgr::instance().reset();  // nothing carried over in memory
  std::ostringstream second;
  ASSERT_EQ(tenthwave::run_game(options(3), second, in_campaign), 0) << second.str();
  EXPECT_GE(ns_record::record_info_mgr::instance().play_time(), played + 2);
}

// The settings are read back at the start of the next run, not only written at the end of each.
TEST_F(IdleRunnerTest, TheSettingsOfOneRunAreReadByTheNext) {
  // A setting the login leaves alone (it takes the nickname from the server).
  game_info_mgr::instance().set_is_skill_control_auto(true);  // no save-data manager yet: kept in memory
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1), first), 0) << first.str();

  game_info_mgr::instance().init();
  ASSERT_FALSE(game_info_mgr::instance().is_skill_control_auto());
  std::ostringstream second;
  ASSERT_EQ(tenthwave::run_game(options(1), second), 0) << second.str();
  EXPECT_TRUE(game_info_mgr::instance().is_skill_control_auto());
  // The third run's backup is still the player's, not a new player's defaults.
  game_info_mgr::instance().init();
  std::ostringstream third;
  ASSERT_EQ(tenthwave::run_game(options(1), third), 0) << third.str();
  auto backup = serializer::Deserialize<game_info_mgr::saved_data>(ns_save_data::util_save::read_payload(
      ns_save_data::util_save::backup_path((dir_ / "save_data_game.dat").string())));
  ASSERT_TRUE(backup);
  EXPECT_TRUE(backup->is_skill_control_auto);
}

// --lang sets the player's language as the settings manager sets it, before the login shows a
// text, and saves it: the next run without it reads the game in that language.
TEST_F(IdleRunnerTest, TheLanguageGivenIsThePlayersChoiceFromTheFirstTextOn) {
  std::string shown, loading;
  lang_enum::lang_type in_force = lang_enum::lang_type::NONE;
  auto look = [&](engine::app&) {
    shown = lang_mgr::instance().get_text("SORT_PARTY");
    loading = ns_scene_login::loading_gauge::str_text(0, 65);
    in_force = game_info_mgr::instance().lang_type();
  };
  tenthwave::run_options first = options(1);
  first.lang = lang_enum::lang_type::ENG;
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(first, out, look), 0) << out.str();
  EXPECT_EQ(shown, "Party");
  EXPECT_EQ(loading, "Loading65%");
  EXPECT_EQ(in_force, lang_enum::lang_type::ENG);
  // Set while the login reads the settings: before its next step.
  const std::string log = out.str();
  const std::size_t said = log.find("language: ENGLISH\n");
  ASSERT_NE(said, std::string::npos) << log;
  EXPECT_LT(log.find("login: SAVE_DATA_BASIC_LOAD"), said) << log;
  EXPECT_LT(said, log.find("login: SOUND_LOAD")) << log;

  reset_player();
  game_info_mgr::instance().init();
  std::ostringstream second;
  ASSERT_EQ(tenthwave::run_game(options(1), second, look), 0) << second.str();
  EXPECT_EQ(in_force, lang_enum::lang_type::ENG);
  EXPECT_EQ(shown, "Party");
  EXPECT_EQ(second.str().find("language:"), std::string::npos);

  // Back to Korean the same way.
  reset_player();
  game_info_mgr::instance().init();
  tenthwave::run_options third = options(1);
  third.lang = lang_enum::lang_type::KR;
  std::ostringstream korean;
  ASSERT_EQ(tenthwave::run_game(third, korean, look), 0) << korean.str();
  EXPECT_EQ(in_force, lang_enum::lang_type::KR);
  EXPECT_EQ(shown, "파티");
  EXPECT_EQ(loading, "로딩 중65%");
}

// A damaged save file is kept aside and the player is told in the run's output, in every build:
// the kind, why, and the name it is kept under; the kind starts anew.
TEST_F(IdleRunnerTest, ADamagedSaveFileIsSetAsideWithALineInTheRunsOutput) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / "save_data_user.dat") << "damaged";
  const std::string line = "save USER: save_data_user.dat set aside as save_data_user.dat.bad (not a whole save file)";
  tw_test::expect_error unreadable("Deserialize error : ");
  tw_test::expect_error set_aside(line);
  tw_test::expect_error anew("save USER: no readable file or backup, started as a new player's");
  std::ostringstream out;
  ASSERT_EQ(tenthwave::run_game(options(1), out), 0) << out.str();
  EXPECT_NE(out.str().find(line + "\n"), std::string::npos) << out.str();
  std::ifstream kept(dir_ / "save_data_user.dat.bad");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "damaged");
  EXPECT_FALSE(ns_save_data::util_save::read_payload((dir_ / "save_data_user.dat").string()).empty());
}

// --speed is the time scale of the game clock for the whole run of a fresh process.
TEST_F(IdleRunnerTest, TheGameClockFollowsTheSpeed) {
  for (float speed : {0.5f, 10.0f}) {
    const pid_t game = start_game(2, speed);
    ASSERT_GT(game, 0);
    int status = -1;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    const std::string out = read_log();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("[2 s]"), std::string::npos) << out;
    EXPECT_NEAR(last_game_time(out), 2.0 * speed, 0.05 * speed) << out;
    fs::remove_all(dir_);
  }
}

// Fast-forwarded, a new player still gets through the login to the campaign: the waits for the
// server's answers count real time, not the hundredfold game clock.
TEST_F(IdleRunnerTest, AtAHundredfoldSpeedTheLoginStillReachesTheCampaign) {
  ASSERT_TRUE(kill_when(100.0f, [this] { return read_log().find("scene game") != std::string::npos; })) << read_log();
  EXPECT_EQ(read_log().find("connection lost"), std::string::npos) << read_log();
}

// A new player in a process of its own (no test's reset before it) starts the quest chain at its
// first quest, which the headless player claims once the first monsters fall.
TEST_F(IdleRunnerTest, ANewPlayersFirstProcessStartsTheQuestChain) {
  ASSERT_TRUE(kill_when(20.0f, [this] {
    return read_log().find("player: claims the quest HUNT_NORMAL_1 (500 gold)") != std::string::npos;
  })) << read_log();
}

// A long run killed partway has saved as it went: the play record on disk keeps up with the run,
// and the next run continues from there. The long form (TW_LONG_TESTS=1) plays on past the auto
// save (600 s of the unscaled clock), which has then written every kind.
TEST_F(IdleRunnerTest, AKilledRunLeavesItsProgressForTheNext) {
  const bool long_form = tw_test::long_tests();
  const std::int64_t wanted = long_form ? 900 : 60;
  double game_time = -1;
  std::int64_t played = -1;
  // Twice that play (and a hundred seconds more) at speed 10 without the record on disk is a
  // failure too.
  const double too_long = 10.0 * static_cast<double>(2 * wanted + 100);
  const bool stopped = kill_when(10.0f, [&] {
    game_time = last_game_time(read_log());
    played = played_on_disk();
    return played > wanted || game_time >= too_long;
  }, std::chrono::milliseconds(10));
  ASSERT_TRUE(stopped && played > wanted) << "game time " << game_time << " s, play time on disk " << played << " s";
  EXPECT_GT(game_time, static_cast<double>(wanted)) << read_log();  // at speed 10, well past it
  if (long_form) {
    EXPECT_TRUE(fs::exists(dir_ / "save_data_game.dat"));  // the auto save wrote every kind
  }
  const std::int64_t kept = played_on_disk();
  EXPECT_GT(kept, wanted);

  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(2), next), 0) << next.str();
  EXPECT_GE(ns_record::record_info_mgr::instance().play_time(), kept + 1) << read_log() << next.str();
  EXPECT_GE(played_on_disk(), kept + 1);
}

// A run against the local game server, killed with SIGKILL at a random moment of its campaign:
// its server goes with it, and the next start continues from where the run was a progress line
// before the kill (every kind is written half a second after it changes, well inside the auto
// save's period), never from further back.
TEST_F(IdleRunnerTest, ARunKilledMidCampaignLosesNothingBeforeItsLastProgressLine) {
  const pid_t child = start_game(86400, 20.0f);
  ASSERT_GT(child, 0);
  std::random_device seed;
  // Kill after some waves were paid (the gold grew over three lines), plus a random moment.
  const auto extra = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2000)(seed));
  const auto deadline = std::chrono::steady_clock::now() + HANG_GUARD;
  bool paid = false;
  while (!paid && std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) break;  // ended before the kill: a failure
    const std::vector<campaign_line> lines = campaign_lines(read_log());
    paid = lines.size() >= 3 && lines.back().gold > lines[lines.size() - 3].gold;
    if (!paid) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(extra);
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string out = read_log();
  ASSERT_TRUE(paid) << out;
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << out;
  const std::vector<campaign_line> lines = campaign_lines(out);
  ASSERT_GE(lines.size(), 2u) << out;
  const campaign_line kept = lines[lines.size() - 2];

  // The local server the game started does not outlive it.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(local game server \(pid (\d+)\))"))) << out;
  const pid_t server = std::stoi(m[1]);
  const auto server_deadline = std::chrono::steady_clock::now() + HANG_GUARD;
  while (!(::kill(server, 0) == -1 && errno == ESRCH) && std::chrono::steady_clock::now() < server_deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(::kill(server, 0) == -1 && errno == ESRCH) << "the server (pid " << server << ") outlived the game";

  // The next start, as ./play starts it, shows at least what was kept from its first line on
  // (its login asks the server first: time enough for that on a loaded machine). Files gone
  // further than the server's copy (the hero levelled since the last upload) are the ones kept.
  const std::int64_t played_before = played_on_disk();
  ASSERT_GT(played_before, 0);
  const pid_t next = start_game(30, 1.0f);
  ASSERT_GT(next, 0);
  ASSERT_EQ(::waitpid(next, &status, 0), next);
  const std::string again = read_log();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << again;
  const std::vector<campaign_line> resumed = campaign_lines(again);
  ASSERT_FALSE(resumed.empty()) << again;
  EXPECT_EQ(again.find("error"), std::string::npos) << again;
  if (again.find("player: takes the server copy") != std::string::npos) {
    // The server's copy was ahead (an upload carries the live state; a kind's file is written a
    // moment after it changes), and loading it is the only way on: at most the auto save's period
    // of the other kinds is lost.
    EXPECT_GE(played_on_disk(), played_before - static_cast<std::int64_t>(ns_save_data::save_data_mgr::SAVE_AUTO_SEC))
        << again;
    return;
  }
  EXPECT_GE(played_on_disk(), played_before) << again;
  EXPECT_TRUE(resumed.front().is_at_or_past(kept)) << out << "\n---\n" << again;
  // The headless player may have spent gold on the hero after that line; then less gold is what
  // was kept, and the position above is the check.
  if (out.find("player: levels the hero's attack", kept.at) == std::string::npos) {
    EXPECT_GE(resumed.front().gold, kept.gold) << out << "\n---\n" << again;
  }
}

// The equipment tables load in the real run, and what the player owns and wears is written as it
// changes, rewritten by a run that is later killed, and read back by the next run.
TEST_F(IdleRunnerTest, OwnedAndWornEquipmentIsReadBackAfterAKill) {
  using type = ns_equipment::equipment_enum::type;
  using scene = ns_scene::scene_enum::index;
  auto& owned = ns_equipment::equipment_info_mgr_my::instance();
  auto& worn = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  int weapon = -1;
  int armor = -1;
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1.5), first,
                                [&](engine::app&) {
                                  const auto& rows = ns_equipment::local_data::instance();
                                  const auto weapons = rows.get_data_list_using_type(type::WEAPON);
                                  const auto armors = rows.get_data_list_using_type(type::ARMOR);
                                  if (!weapons || weapons->empty() || !armors || armors->empty()) return;
                                  weapon = weapons->front()->index;
                                  armor = armors->front()->index;
                                  owned.add_item(weapon, true);
                                  owned.add_item(weapon, true)->set_lv(7);  // a second copy is a card
                                  owned.add_item(armor, true);
                                  ns_equipment_equip::equipment_equip_mgr::instance().equip_set(
                                      scene::GAME, -1, type::WEAPON, weapon, false, false);
                                  ns_equipment_equip::equipment_equip_mgr::instance().equip_set(
                                      scene::PVP_BASIC, 1, type::ARMOR, armor, false, false);
                                }),
            0)
      << first.str();
  ASSERT_GE(weapon, 0) << "no equipment rows in the real run";
  const fs::path files[] = {dir_ / "save_data_equipment.dat", dir_ / "save_data_equipment_equip.dat"};
  fs::file_time_type written[2];
  ASSERT_NO_FATAL_FAILURE(last_written(files, written));

  // A long run rewrites every kind at its auto save (ten minutes of game time in the campaign)
  // and is killed once both files are rewritten.
  const bool killed = kill_when(100.0f, [&] { return rewritten(files, written); });
  ASSERT_TRUE(killed) << read_log();
  for (int i = 0; i < 2; ++i) EXPECT_GT(fs::last_write_time(files[i]), written[i]) << files[i];
  // On disk: the weapon with its level and card (the campaign's drops may have added copies), and
  // one set per battle scene with two for PvP.
  bool weapon_on_disk = false;
  int cards_on_disk = 0;
  for (const auto& obj : saved_objects(files[0], "ns_equipment.equipment_info")) {
    if (member_int(obj, "equipment_index") != weapon) continue;
    weapon_on_disk = true;
    EXPECT_EQ(member_int(obj, "lv"), 7);
    cards_on_disk = member_int(obj, "card");
    EXPECT_GE(cards_on_disk, 1);
  }
  EXPECT_TRUE(weapon_on_disk);
  EXPECT_EQ(saved_objects(files[1], "ns_equipment_equip.equipment_equip_info").size(), 8u);

  reset_player();
  ASSERT_EQ(owned.count(), 0);
  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(0.5), next), 0) << next.str();
  const auto item = owned.get_info(weapon);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->lv(), 7);
  EXPECT_GE(item->card(), cards_on_disk);
  ASSERT_NE(item->ability_equip_list(), nullptr);  // linked to its row again
  EXPECT_NE(owned.get_info(armor), nullptr);
  EXPECT_EQ(worn.get_equipment_index(scene::GAME, 0, type::WEAPON), weapon);
  EXPECT_EQ(worn.get_equipment_index(scene::PVP_BASIC, 1, type::ARMOR), armor);
  EXPECT_EQ(worn.get_equipment_index(scene::PVP_BASIC, 0, type::ARMOR), -1);
}

// A badge granted as a reward and worn in one run is on disk in both its kinds, a run killed later
// leaves it there, and the next run reads the badge and the worn choice back.
TEST_F(IdleRunnerTest, AGrantedAndWornBadgeIsReadBackAfterAKill) {
  using badge = ns_badge::badge_enum::index;
  using scene = ns_scene::scene_enum::index;
  auto& owned = ns_badge::badge_info_mgr_my::instance();
  auto& worn = ns_badge_equip::badge_equip_info_mgr_my::instance();
  bool granted = false, equipped = false;
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1.5), first,
                                [&](engine::app&) {
                                  granted = ns_reward::reward_mgr::instance().take(
                                                ns_reward::reward_enum::type::BADGE, static_cast<int>(badge::CROWDFUND),
                                                1, nullptr, {}, false, true) != nullptr;
                                  equipped = worn.equip_set(scene::GAME, -1, badge::CROWDFUND, true, false);
                                }),
            0)
      << first.str();
  ASSERT_TRUE(granted && equipped) << first.str();
  const fs::path files[] = {dir_ / "save_data_badge.dat", dir_ / "save_data_badge_equip.dat"};
  fs::file_time_type written[2];
  ASSERT_NO_FATAL_FAILURE(last_written(files, written));

  // A long run rewrites every kind at its auto save and is killed once both files are rewritten.
  const bool killed = kill_when(100.0f, [&] { return rewritten(files, written); });
  ASSERT_TRUE(killed) << read_log();
  // On disk: the badge, and one set per battle scene (two for PvP) with the badge in GAME's.
  const auto badges = saved_objects(files[0], "ns_badge.badge_info");
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(member_int(badges.front(), "index_"), 0);
  const auto sets = saved_objects(files[1], "ns_badge_equip.badge_equip_info");
  EXPECT_EQ(sets.size(), 8u);
  // Each set's badge is a badge index record of its own.
  const auto worn_badges = saved_objects(files[1], "ns_badge.badge_enum+index");
  EXPECT_EQ(worn_badges.size(), 8u);
  int wearing = 0;
  for (const auto& index : worn_badges) wearing += member_int(index, "value__") == 0 ? 1 : 0;
  EXPECT_EQ(wearing, 1);

  reset_player();
  ASSERT_EQ(owned.count(), 0);
  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(0.5), next), 0) << next.str();
  EXPECT_NE(owned.get_item(badge::CROWDFUND), nullptr);
  EXPECT_EQ(worn.get_badge_index(scene::PVP_BASIC, -1), 0);
}

// A skill bought, levelled and deployed in one run is on disk, and a run killed later leaves it
// there: the next run reads both kinds back, linked to the table the real start loaded.
TEST_F(IdleRunnerTest, HeroSkillsAndTheirSlotsReadBackAfterAKill) {
  using hero_skill = ns_skill_hero::skill_hero_enum::index;
  using scene = ns_scene::scene_enum::index;
  int table_rows = -1;
  bool bought = false, levelled = false, deployed = false;
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1), first, [&](engine::app&) {
              table_rows = ns_skill_hero::local_data::instance().item_count();
              ns_unit::hero::hero_info_mgr_my::instance().add_item(ns_unit::hero::hero_enum::index::DEVO);
              ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 1000, "test");
              auto& rules = ns_skill_hero::skill_hero_mgr::instance();
              bought = rules.buy(rules.get_data(hero_skill::FIREBALL).get());
              levelled = rules.levelup(hero_skill::FIREBALL) && rules.levelup(hero_skill::FIREBALL);
              deployed = ns_skill_equip::skill_equip_mgr::instance().equip_set(scene::GAME, -1, 0, hero_skill::FIREBALL,
                                                                               false, false);
            }),
            0)
      << first.str();
  EXPECT_EQ(table_rows, static_cast<int>(hero_skill::END));
  ASSERT_TRUE(bought && levelled && deployed);
  reset_player();

  ASSERT_TRUE(kill_after_two_seconds()) << read_log();

  const auto skills = serializer::Deserialize<ns_skill_hero::skill_hero_info_mgr::saved_data>(
      ns_save_data::util_save::read_payload((dir_ / "save_data_skill_hero.dat").string()));
  ASSERT_TRUE(skills);
  ASSERT_TRUE(skills->get_item(hero_skill::FIREBALL));
  EXPECT_EQ(skills->get_item(hero_skill::FIREBALL)->lv, 3);
  const auto sets = serializer::Deserialize<ns_skill_equip::skill_equip_info_mgr::saved_data>(
      ns_save_data::util_save::read_payload((dir_ / "save_data_skill_equip.dat").string()));
  ASSERT_TRUE(sets);
  ASSERT_TRUE(sets->get_item(scene::GAME));
  ASSERT_TRUE(sets->get_item(scene::GAME)->items.get_item(0));
  EXPECT_EQ(sets->get_item(scene::GAME)->items.get_item(0)->items.get_item(0), hero_skill::FIREBALL);

  int lv = -1;
  float ratio = 0.0f;
  hero_skill slot0 = hero_skill::NONE;
  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(0.5), next, [&](engine::app&) {
              const auto info = ns_skill_hero::skill_hero_info_mgr_my::instance().get_item(hero_skill::FIREBALL);
              lv = info ? info->lv() : -1;
              ratio = info ? info->ratio() : 0.0f;
              slot0 = ns_skill_equip::skill_equip_info_mgr_my::instance().get_skill_hero_index(scene::GAME, -1, 0);
            }),
            0)
      << next.str();
  EXPECT_EQ(lv, 3);
  EXPECT_GT(ratio, 0.0f);
  EXPECT_EQ(slot0, hero_skill::FIREBALL);
}

// Awakening-ability slots rolled and locked in one run are on disk, a run killed later leaves them
// there, and the next run reads the options, grades and locks back.
TEST_F(IdleRunnerTest, AwakeningAbilitySlotsReadBackAfterAKill) {
  using grade = ns_awakening_ability::awakening_ability_enum::grade;
  auto& slots = ns_awakening_ability::awakening_ability_info_mgr_my::instance();
  bool rolled = false;
  float ratio = 0.0f;
  grade rolled_grade = grade::NONE;
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1), first, [&](engine::app&) {
              if (!slots.add_item() || !slots.add_item()) return;
              rolled = ns_awakening_ability::awakening_ability_mgr::instance().set_ability_first(0) &&
                       slots.lock_toggle(0);
              const auto info = slots.get_item(0);
              ratio = info && info->ability() ? info->ability()->ratio() : 0.0f;
              rolled_grade = info ? info->grade() : grade::NONE;
            }),
            0)
      << first.str();
  ASSERT_TRUE(rolled) << "no awakening ability rows in the real run";
  reset_player();

  ASSERT_TRUE(kill_after_two_seconds()) << read_log();

  const auto saved = serializer::Deserialize<ns_awakening_ability::awakening_ability_info_mgr::saved_data>(
      ns_save_data::util_save::read_payload((dir_ / "save_data_awakening_ability.dat").string()));
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->count(), 2);
  ASSERT_TRUE(saved->get_item(0) && saved->get_item(0)->ability_stat_data_);
  EXPECT_FLOAT_EQ(saved->get_item(0)->ability_stat_data_->ratio_, ratio);
  EXPECT_TRUE(saved->get_item(1) && saved->get_item(1)->is_empty());

  int count = -1;
  bool locked = false;
  float ratio_back = 0.0f;
  grade grade_back = grade::NONE;
  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(0.5), next, [&](engine::app&) {
              count = slots.count();
              const auto info = slots.get_item(0);
              locked = info && info->is_lock_;
              ratio_back = info && info->ability() ? info->ability()->ratio() : 0.0f;
              grade_back = info ? info->grade() : grade::NONE;
            }),
            0)
      << next.str();
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(locked);
  EXPECT_FLOAT_EQ(ratio_back, ratio);
  EXPECT_EQ(grade_back, rolled_grade);
}

// A berserker form bought, levelled and equipped in one run is on disk, and a run killed later
// leaves it there: the next run reads both kinds back.
TEST_F(IdleRunnerTest, BerserkerFormsAndTheirSetsReadBackAfterAKill) {
  using form = ns_berserker::berserker_enum::index;
  using scene = ns_scene::scene_enum::index;
  int table_rows = -1;
  bool bought = false, levelled = false, equipped = false;
  std::ostringstream first;
  ASSERT_EQ(tenthwave::run_game(options(1), first, [&](engine::app&) {
              table_rows = ns_berserker::local_data::instance().item_count();
              auto& wallet = ns_user::user_info_mgr::instance();
              wallet.set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, 5000, "test");
              const lib_infinity_number::infinity_number stones(10000);
              wallet.set_goods(ns_goods::goods_enum::goods_type::BERSERKER_STONE, &stones, "test");
              auto& rules = ns_berserker::berserker_mgr::instance();
              bought = rules.buy(form::SLIME);
              levelled = rules.levelup(form::SLIME) && rules.levelup(form::SLIME);
              equipped = ns_berserker_equip::berserker_equip_mgr::instance().equip_set(scene::PVP_BASIC, 1, form::SLIME,
                                                                                       false, false);
            }),
            0)
      << first.str();
  EXPECT_EQ(table_rows, static_cast<int>(form::END));
  ASSERT_TRUE(bought && levelled && equipped);
  reset_player();

  ASSERT_TRUE(kill_after_two_seconds()) << read_log();

  const auto forms = serializer::Deserialize<ns_berserker::berserker_info_mgr_saved_data>(
      ns_save_data::util_save::read_payload((dir_ / "save_data_berserker.dat").string()));
  ASSERT_TRUE(forms);
  ASSERT_TRUE(forms->get_item(form::SLIME));
  EXPECT_EQ(forms->get_item(form::SLIME)->lv, 3);
  EXPECT_TRUE(forms->get_item(form::DEFAULT));  // the game's entry gave it
  const auto sets = serializer::Deserialize<ns_berserker_equip::berserker_equip_info_mgr_saved_data>(
      ns_save_data::util_save::read_payload((dir_ / "save_data_berserker_equip.dat").string()));
  ASSERT_TRUE(sets);
  ASSERT_TRUE(sets->items.get_item(scene::PVP_BASIC));
  ASSERT_TRUE(sets->items.get_item(scene::PVP_BASIC)->items.get_item(1));
  EXPECT_EQ(sets->items.get_item(scene::PVP_BASIC)->items.get_item(1)->berserker_index, form::SLIME);

  std::int64_t lv = -1;
  form pvp_defence = form::NONE, campaign = form::NONE;
  std::ostringstream next;
  ASSERT_EQ(tenthwave::run_game(options(0.5), next, [&](engine::app&) {
              const auto info = ns_berserker::berserker_info_mgr_my::instance().get_item(form::SLIME);
              lv = info ? info->lv() : -1;
              auto& equipped_sets = ns_berserker_equip::berserker_equip_info_mgr_my::instance();
              pvp_defence = equipped_sets.get_berserker_index(scene::PVP_BASIC, 1);
              campaign = equipped_sets.get_berserker_index(scene::GAME, 0);
            }),
            0)
      << next.str();
  EXPECT_EQ(lv, 3);
  EXPECT_EQ(pvp_defence, form::SLIME);
  EXPECT_EQ(campaign, form::DEFAULT);
}

}  // namespace
