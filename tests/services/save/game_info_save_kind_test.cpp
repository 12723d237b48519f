// The settings saved as the save kind GAME, and the played seconds counted onto the record and the
// daily missions, with the kinds the composition root registers.
#include "src/services/save/game_info_save_kind.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/play_time_updater.h"
#include "src/services/game/time_updater.h"
#include "src/services/game/timer.h"
#include "src/framework/core/serializer.h"
#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_save.h"

namespace {

using kind = ns_save_data::save_data_enum::type;

// Runs the settings, the play record and the daily missions under a real engine app with the
// game's own save kinds. Frames are stepped by hand, so timed work happens only inside run_frames,
// and files land in a directory of the test's own.
class GameInfoSaveKindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id and the test name keep parallel runs and neighbouring tests apart. The
    // directory is removed before it is created, since an earlier process with the same id may
    // have left files there.
    dir_ = fs::temp_directory_path() / ("tw_core4_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::application::set_persistent_data_path(dir_);
    app_ = std::make_unique<engine::app>();
    // The play record and the daily mission hear each second through the hub.
    tenthwave::composition_root::register_content(*app_);
    game_mgr::instance().reset_for_test();
    game_info_mgr::instance().init();
    ns_record::record_info_mgr::instance().init();
    ns_mission::daily::mission_daily_info_mgr::instance().init();
    // The list of kinds is emptied before registering, so the result does not depend on what an
    // earlier test left, and it is complete before the save manager component is added below.
    ns_save_data::save_data_mgr::clear_kinds();
    tenthwave::composition_root::register_save_kinds();
    root_ = engine::game_object::create("persistent");
    root_->add_component<time_updater>();
    root_->add_component<ns_timer::timer>();
    root_->add_component<ns_save_data::save_data_mgr>();
  }
  void TearDown() override {
    // The app goes first, so whatever its objects still do on the way out comes before the
    // managers are reset.
    app_.reset();
    ns_save_data::save_data_mgr::clear_kinds();
    tenthwave::composition_root::register_save_kinds();
    // The play time test loads a mission table of its own; dropping it and initialising the
    // progress again keeps it from later tests.
    ns_mission::daily::local_data::instance().dispose();
    ns_mission::daily::mission_daily_info_mgr::instance().init();
    engine::resources::reset();
    game_info_mgr::instance().init();
    game_mgr::instance().reset_for_test();
    engine::application::reset();
    std::filesystem::remove_all(dir_);
  }
  game_info_mgr& info() { return game_info_mgr::instance(); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::app> app_;
  engine::game_object* root_ = nullptr;
};

TEST_F(GameInfoSaveKindTest, OptionChangeIsWrittenAsTheGameKindAndLoadsBack) {
  ns_save_data::save_data_mgr* mgr = ns_save_data::save_data_mgr::instance();
  ASSERT_NE(mgr, nullptr);
  const std::string path = ns_save_data::util_save::get_path(kind::GAME);
  // The name mixes Hangul and Latin letters, so the round trip through the file also covers
  // multi-byte text.
  info().set_nickname("용사Hero");
  info().set_boss_battle_type(game_enum::boss_battle_type::SEMI_AUTO);
  // The write is delayed: no file after 20 frames, but one by frame 35. At the 60 frames a second
  // the play time test counts with, that is between 0.33 and 0.58 seconds after the change.
  app_->run_frames(20);
  EXPECT_FALSE(std::filesystem::exists(path));
  app_->run_frames(15);
  ASSERT_TRUE(std::filesystem::exists(path));
  const auto record = serializer::Deserialize<game_info_mgr::saved_data>(ns_save_data::util_save::read_payload(path));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->nickname, "용사Hero");

  // Wipes the settings in memory, so the values checked after the load can only have come from the
  // file.
  info().init();
  EXPECT_TRUE(mgr->load(kind::GAME));
  EXPECT_EQ(info().nickname(), "용사Hero");
  EXPECT_EQ(info().boss_battle_type(), game_enum::boss_battle_type::SEMI_AUTO);

  // A relogin that resets every kind brings the settings back to a new player's.
  EXPECT_TRUE(game_mgr::instance().relogin(true));
  EXPECT_EQ(info().nickname(), "");
  // The file is read again without running a frame, so the relogin has to write the reset settings
  // at once instead of after the delay seen above.
  const auto reset = serializer::Deserialize<game_info_mgr::saved_data>(ns_save_data::util_save::read_payload(path));
  ASSERT_NE(reset, nullptr);
  EXPECT_EQ(reset->nickname, "");
}

// Each second goes onto the record and the daily mission PLAY_TIME, which stops at its goal.
TEST_F(GameInfoSaveKindTest, PlayTimeCountsOntoTheRecordAndTheDailyMission) {
  using mission = ns_mission::daily::mission_daily_enum::index;
  // Nine nulls put the single row at position 9, equal to its "i". The row carries a "c_c" of 2,
  // and the progress below stops at 2 although three seconds are played.
  engine::resources::add_text("data/mission_daily",
                              R"({"infos":[null,null,null,null,null,null,null,null,null,{"i":9,"n":"PT","c_c":2}]})");
  ASSERT_TRUE(ns_mission::daily::local_data::instance().load_data());
  engine::game_object* obj = engine::game_object::create("play_time");
  obj->add_component<play_time_updater>();
  // 181 frames: three seconds of 60 frames and one more, so that the third second is surely
  // complete while a fourth is far off.
  app_->run_frames(60 * 3 + 1);
  EXPECT_EQ(ns_record::record_info_mgr::instance().play_time(), 3);
  const auto progress = ns_mission::daily::mission_daily_info_mgr::instance().get_item(mission::PLAY_TIME);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->progress_value, 2);
}

}  // namespace
