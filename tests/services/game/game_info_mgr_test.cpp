/*
 * Checks game_info_mgr as the holder of the saved player record, the options and the battle state.
 * The fixture gives it a save-data manager that writes to a temporary folder, a sound manager with
 * its sources and two small language files. Between the save-data manager and the real record sits
 * a forwarding kind that logs each request for bytes, which lets tests count writes. Setters act
 * on memory at once, while their saves wait for frames() to pass; direct saves go out immediately.
 * The managers are singletons that outlive a test, so the teardown puts shared state back.
 */
#include "src/services/game/game_info_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/main/composition_root.h"
#include "src/services/save/game_info_save_kind.h"
#include "src/services/save/save_data_mgr.h"
#include "tests/framework/core/core_fixture.h"
#include "tests/support/expect_error.h"
#include "tests/support/paths.h"

namespace {

using saved = game_info_mgr::saved_data;
using save_kind = ns_save_data::save_data_enum::type;
constexpr save_kind GAME = save_kind::GAME;
using lang = lang_enum::lang_type;
using boss = game_enum::boss_battle_type;

// Handed to write_stream() along with the record. The result is compared byte for byte with the
// stored files, so this text has to agree with what they contain.
const std::string gen_library = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A file that cannot be opened gives an empty vector and no error, so callers have to notice that
// themselves, as the record test does by asserting that the bytes are not empty.
std::vector<std::uint8_t> vector_file(const std::string& name) {
  std::ifstream in(tw_test::source_dir() + "/tests/engine/nrbf/vectors/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Has to stay in step with game_info_set.bin: a value changed here without changing that file
// breaks the byte comparison. The nickname mixes Hangul and Latin letters, so text outside ASCII
// goes through the writer too.
saved set_record() {
  saved d;
  d.uid = "u-1001";
  d.platform_id = "p:abc";
  d.login_count = 17;
  d.nickname = "용사Hero";
  d.sound_volume_bgm = 0.25f;
  d.sound_volume_effect = 0.8f;
  d.use_effect = false;
  d.lang_type = lang::ENG;
  d.ad_offline_mode_end_sec = 1766700000LL;
  d.did_show_review_popup = true;
  d.boss_battle_type = boss::MANUAL;
  d.pvp_basic_result_reserved = game_info_mgr::pvp_battle_result::WIN;
  return d;
}

// Compares field by field so that a failure shows which one differs. Floats are compared exactly
// because saving and loading must not alter them. A field added to the record needs a line here,
// or its loss would go unnoticed.
void expect_same(const saved& a, const saved& b) {
  EXPECT_EQ(a.uid, b.uid);
  EXPECT_EQ(a.platform_id, b.platform_id);
  EXPECT_EQ(a.login_count, b.login_count);
  EXPECT_EQ(a.nickname, b.nickname);
  EXPECT_EQ(a.sound_volume_bgm, b.sound_volume_bgm);
  EXPECT_EQ(a.sound_volume_effect, b.sound_volume_effect);
  EXPECT_EQ(a.use_effect, b.use_effect);
  EXPECT_EQ(a.use_damage, b.use_damage);
  EXPECT_EQ(a.use_low_spec, b.use_low_spec);
  EXPECT_EQ(a.lang_type, b.lang_type);
  EXPECT_EQ(a.ad_offline_mode_end_sec, b.ad_offline_mode_end_sec);
  EXPECT_EQ(a.did_show_review_popup, b.did_show_review_popup);
  EXPECT_EQ(a.is_skill_control_auto, b.is_skill_control_auto);
  EXPECT_EQ(a.is_berserker_mode_auto, b.is_berserker_mode_auto);
  EXPECT_EQ(a.boss_battle_type, b.boss_battle_type);
  EXPECT_EQ(a.pvp_basic_result_reserved, b.pvp_basic_result_reserved);
}

// The kind GAME as the root registers it, noting each record the save-data manager writes.
class noted_game_kind : public ns_save_data::save_data_interface {
 public:
  // Keeps a reference, so the vector has to outlive this object.
  explicit noted_game_kind(std::vector<save_kind>& in_saves) : saves_(in_saves) {}
  bool reset() override { return kind().reset(); }
  std::vector<std::uint8_t> save_to_data() override {
    // Noted before the bytes are made and written, so a save that later fails at the file still
    // counts.
    saves_.push_back(GAME);
    return kind().save_to_data();
  }
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override {
    return kind().load_from_data(in_bytes, in_is_from_server);
  }
  bool save(bool in_is_direct) override { return kind().save(in_is_direct); }
  bool check_data(std::span<const std::uint8_t> in_bytes) const override { return kind().check_data(in_bytes); }

 private:
  static ns_save_data::game_info_save_kind& kind() { return ns_save_data::game_info_save_kind::instance(); }
  std::vector<save_kind>& saves_;
};

// A live save-data manager writing into a fresh folder, the sound manager, and the language files
// in force.
class GameInfoTest : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    dir_ = std::filesystem::temp_directory_path() / ("tw_game_info_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Set before the save-data manager is added, so that it works in the test's folder from the
    // start.
    engine::application::set_persistent_data_path(dir_);
    // The kind table is static and now points into this fixture; TearDown() has to clear it before
    // the fixture is destroyed.
    ns_save_data::save_data_mgr::register_kind(GAME, &noted_);
    saves_mgr_ = root_->add_component<ns_save_data::save_data_mgr>();
    auto* sound_obj = engine::game_object::create("sound_mgr");
    // Kept in a member so that tests can read the volume that really reached the music source.
    bgm_ = engine::game_object::create("audio_bgm", sound_obj)->add_component<engine::audio_source>();
    auto* effect = engine::game_object::create("audio_effect", sound_obj)->add_component<engine::audio_source>();
    sound_obj->add_component<ns_sound::sound_mgr>()->set_sources(bgm_, effect);
    engine::resources::reset();
    // The two files hold the same key with a different word before the version, so str_version()
    // shows which language is loaded.
    engine::resources::add_text("lang/lang_kr", R"({"infos":[{"i":"UPDATE_DESC_VERSION","s":"버전 {0}"}]})");
    engine::resources::add_text("lang/lang_eng", R"({"infos":[{"i":"UPDATE_DESC_VERSION","s":"Version {0}"}]})");
    lang_mgr::instance().reset_for_test();
        game_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    ns_global_buff::global_buff_ability_mgr::instance().reset();
    // A test that turns this on can stop at a failed ASSERT before turning it off, so it is put
    // back here as well.
    conf::OP_TOOL = false;
    game_mgr::instance().reset_for_test();
    lang_mgr::instance().reset_for_test();
    engine::resources::reset();
    core_fixture::TearDown();
    // Drops the pointer to noted_, then registers the root's own kinds so that the next test finds
    // the usual table.
    ns_save_data::save_data_mgr::clear_kinds();
    tenthwave::composition_root::register_save_kinds();
    engine::application::reset();
    std::filesystem::remove_all(dir_);
  }
  game_info_mgr& info() { return game_info_mgr::instance(); }
  ns_sound::sound_mgr& sound() { return *ns_sound::sound_mgr::instance(); }

  std::filesystem::path dir_;
  // Declared before noted_, which refers to it: members are destroyed in reverse order, so the
  // vector goes after its user.
  std::vector<save_kind> saves;
  noted_game_kind noted_{saves};
  ns_save_data::save_data_mgr* saves_mgr_ = nullptr;
  engine::audio_source* bgm_ = nullptr;
};

TEST_F(GameInfoTest, RecordMatchesTheIndependentWriterAndReadsBack) {
  for (const auto& [file, record] :
       {std::pair{"game_info_default.bin", saved{}}, {"game_info_set.bin", set_record()}}) {
    SCOPED_TRACE(file);
    const auto want = vector_file(file);
    ASSERT_FALSE(want.empty());
    // Writing and reading are each held against the stored bytes. A mistake made the same way in
    // both directions would survive a plain round trip but not this.
    EXPECT_EQ(engine::nrbf::write_stream(record, gen_library), want);
    const auto read = serializer::Deserialize<saved>(want);
    ASSERT_NE(read, nullptr);
    expect_same(*read, record);
  }
  // Through the manager: the record it loads is the record it writes.
  ASSERT_TRUE(info().load_from_data(vector_file("game_info_set.bin"), false));
  const auto written = serializer::Deserialize<saved>(info().save_to_data());
  ASSERT_NE(written, nullptr);
  expect_same(*written, set_record());
}

TEST_F(GameInfoTest, ServerCopyKeepsTheDeviceIdentity) {
  const auto bytes = serializer::ObjectToByteArraySerialize(set_record());
  // Values unlike those in the bytes ("u-1001" and "용사Hero"), so the checks can tell a kept
  // identity from a loaded one.
  info().set_uid("mine");
  info().set_nickname("me");
  ASSERT_TRUE(info().load_from_data(bytes, true));
  EXPECT_EQ(info().uid(), "mine");
  EXPECT_EQ(info().nickname(), "me");
  EXPECT_EQ(info().sound_volume_bgm(), 0.25f);
  // The getter answers with a number: the WIN in the record reads as 1. Like the volume, it is
  // taken from the server copy although the identity is not.
  EXPECT_EQ(info().pvp_basic_result_reserved(), 1);

  conf::OP_TOOL = true;
  // With OP_TOOL on, the same server bytes do replace uid and nickname, but platform_id is still
  // left out; the load with false further down brings it in.
  ASSERT_TRUE(info().load_from_data(bytes, true));
  EXPECT_EQ(info().uid(), "u-1001");
  EXPECT_EQ(info().nickname(), "용사Hero");
  EXPECT_EQ(info().platform_id(), "");
  conf::OP_TOOL = false;

  ASSERT_TRUE(info().load_from_data(bytes, false));
  EXPECT_EQ(info().platform_id(), "p:abc");
  EXPECT_EQ(info().login_count(), 17);

  // Unreadable bytes change nothing.
  EXPECT_FALSE(info().load_from_data({}, false));
  {
    // The empty input above is refused with no error text expected, while three junk bytes are
    // expected to produce the deserializer's message.
    tw_test::expect_error unreadable("Deserialize error : ");
    EXPECT_FALSE(info().load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  }
  EXPECT_EQ(info().uid(), "u-1001");
}

TEST_F(GameInfoTest, OutOfRangeSavedValuesFallBackToDefaults) {
  // Starts the sound manager away from the expected result, so the 0.0 read later shows that
  // loading passed the volume on.
  sound().set_volume_effect(0.5f);
  saved d;
  // Volumes are pulled to the nearest end of 0 to 1, so 1.5 becomes 1.0 and -0.25 becomes 0.0.
  // Enum numbers outside their range are replaced instead: 42 becomes KR, 7 becomes MANUAL and -3
  // becomes 0.
  d.sound_volume_bgm = 1.5f;
  d.sound_volume_effect = -0.25f;
  d.lang_type = static_cast<lang>(42);
  d.boss_battle_type = static_cast<boss>(7);
  d.pvp_basic_result_reserved = static_cast<game_info_mgr::pvp_battle_result>(-3);
  ASSERT_TRUE(info().load_from_data(serializer::ObjectToByteArraySerialize(d), false));
  EXPECT_EQ(info().sound_volume_bgm(), 1.0f);
  EXPECT_EQ(info().sound_volume_effect(), 0.0f);
  // The sound manager takes the loaded volumes.
  EXPECT_EQ(sound().volume_bgm(), 1.0f);
  EXPECT_EQ(sound().volume_effect(), 0.0f);
  EXPECT_EQ(info().lang_type(), lang::KR);
  EXPECT_EQ(info().boss_battle_type(), boss::MANUAL);
  EXPECT_EQ(info().pvp_basic_result_reserved(), 0);

  // NaN is false in every ordered comparison, so a range check alone may not catch it; the loaded
  // volume still has to be 1.0.
  d.sound_volume_bgm = std::numeric_limits<float>::quiet_NaN();
  ASSERT_TRUE(info().load_from_data(serializer::ObjectToByteArraySerialize(d), false));
  EXPECT_EQ(info().sound_volume_bgm(), 1.0f);
}

TEST_F(GameInfoTest, SavesCollapseIntoOneWriteAndNeedAManager) {
  info().set_uid("a");
  info().set_nickname("b");
  info().set_use_damage(false);
  // Twenty frames are still inside the save delay and the next fifteen go past it. The three
  // setters above then share one write.
  frames(20);
  EXPECT_TRUE(saves.empty());
  frames(15);
  EXPECT_EQ(saves, std::vector<save_kind>{GAME});

  EXPECT_TRUE(info().save(true));
  EXPECT_EQ(saves.size(), 2u);

  // A direct save answers whether the file is on disk: here the folder is a file.
  {
    tw_test::expect_error failed("GAME: cannot open the folder");
    // A regular file stands where the folder should be, so opening the folder fails whatever
    // rights the user running the test has.
    const std::filesystem::path blocked = dir_ / "blocked";
    std::ofstream(blocked) << "x";
    engine::application::set_persistent_data_path(blocked);
    EXPECT_FALSE(info().save(true));
    // Put back so that the next direct save can succeed and show that the failure left nothing
    // behind.
    engine::application::set_persistent_data_path(dir_);
  }
  EXPECT_TRUE(info().save(true));

  // From here there is no manager to write through: both kinds of save answer false, and a setter
  // changes memory only.
  saves_mgr_->destroy();
  EXPECT_FALSE(info().save(true));
  EXPECT_FALSE(info().save(false));
  info().set_uid("c");
  frames(60);
  // One deferred write and three direct ones make 4. The failed one is among them, since its bytes
  // were asked for before the folder could not be opened.
  EXPECT_EQ(saves.size(), 4u);
  EXPECT_EQ(info().uid(), "c");  // kept in memory
}

// Each event has a count of its own, so a setter that raises the wrong event shows up as one count
// too high and another too low.
struct event_counter {
  int effect = 0, damage = 0, low_spec = 0, skill = 0, berserker = 0, boss_auto = 0, maintenance = 0, ingame = 0;
  void on_effect() { ++effect; }
  void on_damage() { ++damage; }
  void on_low_spec() { ++low_spec; }
  void on_skill() { ++skill; }
  void on_berserker() { ++berserker; }
  void on_boss() { ++boss_auto; }
  void on_maintenance() { ++maintenance; }
  void on_ingame() { ++ingame; }
};

// The root's reset is a new process's: what the server announced, which an account reset keeps,
// goes too (a banner of one test's maintenance text must not show in the next).
TEST_F(GameInfoTest, TheRootsResetForgetsWhatTheServerAnnounced) {
  info().set_version_state(logic::enums::VERSION_STATE::CLIENT_NEW);
  info().set_reward_ios_version_server(std::numeric_limits<std::int32_t>::max());
  info().set_maintenance_reserve_str("soon");
  info().set_is_blink_ing(true);
  // init() keeps the announcement, which sets it apart from the root's reset two steps below,
  // where it has to be gone.
  info().init();
  EXPECT_EQ(info().maintenance_reserve_str(), "soon");
  tenthwave::composition_root::reset_state();
  EXPECT_EQ(info().version_state(), logic::enums::VERSION_STATE::INVALID);
  EXPECT_FALSE(info().is_reward_ios_enable());
  EXPECT_EQ(info().maintenance_reserve_str(), "");
  EXPECT_FALSE(info().is_blink_ing());
}

TEST_F(GameInfoTest, OptionChangesRaiseTheirEventsOnlyOnAChange) {
  game_event_mgr& hub = game_event_mgr::instance();
  event_counter c;
  hub.event_effect_use_refresh.add(&c, &event_counter::on_effect);
  hub.event_damage_use_refresh.add(&c, &event_counter::on_damage);
  hub.event_low_spec_use_refresh.add(&c, &event_counter::on_low_spec);
  hub.event_skill_control_refresh.add(&c, &event_counter::on_skill);
  hub.event_berserker_mode_auto_refresh.add(&c, &event_counter::on_berserker);
  hub.event_boss_battle_auto_refresh.add(&c, &event_counter::on_boss);
  hub.event_maintenance_reserve_refesh.add(&c, &event_counter::on_maintenance);
  hub.event_reset_ingame_info.add(&c, &event_counter::on_ingame);

  // The second pass writes the values already in force, so a setter that raises only on a change
  // stays at 1 after both passes.
  for (int i = 0; i < 2; ++i) {
    info().set_use_effect(false);
    info().set_use_damage(false);
    info().set_use_low_spec(true);
    info().set_is_skill_control_auto(true);
    info().set_boss_battle_type(boss::AUTO);
    info().set_maintenance_reserve_str("soon");
  }
  // Low-spec mode also lowers the frame rate; the reset test sees 60 once the option is off again.
  EXPECT_EQ(app_->target_frame_rate(), 30);
  EXPECT_TRUE(info().berserker_mode_toggle());  // on (its start is the berserker manager's)
  EXPECT_TRUE(info().is_berserker_mode_auto());
  // Answers true again although the mode is now off: the result says that the toggle took place,
  // not which state it led to. The two toggles account for the berserker count of 2.
  EXPECT_TRUE(info().berserker_mode_toggle());
  EXPECT_FALSE(info().is_berserker_mode_auto());
  // Ending the battle is what raises the in-game reset event counted below.
  info().battle_end();

  EXPECT_EQ(c.effect, 1);
  EXPECT_EQ(c.damage, 1);
  EXPECT_EQ(c.low_spec, 1);
  EXPECT_EQ(c.skill, 1);
  EXPECT_EQ(c.berserker, 2);
  EXPECT_EQ(c.boss_auto, 1);
  EXPECT_EQ(c.maintenance, 2);  // also when unchanged
  EXPECT_EQ(c.ingame, 1);

  // The counter is a local object and the hub lives on, so each handler has to come off before the
  // test returns.
  hub.event_effect_use_refresh.remove(&c, &event_counter::on_effect);
  hub.event_damage_use_refresh.remove(&c, &event_counter::on_damage);
  hub.event_low_spec_use_refresh.remove(&c, &event_counter::on_low_spec);
  hub.event_skill_control_refresh.remove(&c, &event_counter::on_skill);
  hub.event_berserker_mode_auto_refresh.remove(&c, &event_counter::on_berserker);
  hub.event_boss_battle_auto_refresh.remove(&c, &event_counter::on_boss);
  hub.event_maintenance_reserve_refesh.remove(&c, &event_counter::on_maintenance);
  hub.event_reset_ingame_info.remove(&c, &event_counter::on_ingame);
  // The announcement is server state that no later test may inherit.
  tenthwave::composition_root::reset_state();
  EXPECT_EQ(info().maintenance_reserve_str(), "");
}

TEST_F(GameInfoTest, VolumesAreClampedAndNearlyEqualWritesIgnored) {
  info().set_sound_volume_bgm(0.5f);
  EXPECT_EQ(bgm_->volume(), 0.5f);  // the music source follows at once
  info().set_sound_volume_bgm(0.5f + 1e-8f);
  info().set_sound_volume_bgm(1.5f);
  EXPECT_EQ(bgm_->volume(), 1.0f);
  // NaN must reach neither the setting nor the source; both keep the 1.0 left by the clamped write
  // of 1.5.
  info().set_sound_volume_bgm(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(info().sound_volume_bgm(), 1.0f);
  EXPECT_EQ(bgm_->volume(), 1.0f);
  info().set_sound_volume_effect(-2.0f);
  EXPECT_EQ(info().sound_volume_effect(), 0.0f);
  EXPECT_EQ(sound().volume_effect(), 0.0f);
}

TEST_F(GameInfoTest, BattleSpeedAndPause) {
  // Clamped from 9 to 5, which still counts as a change. Asking for 5 afterwards changes nothing
  // and is answered with false.
  EXPECT_TRUE(info().game_speed_battle_set(9.0f));
  EXPECT_EQ(info().game_speed_battle(), 5.0f);
  EXPECT_FALSE(info().game_speed_battle_set(5.0f));
  info().battle_end();
  // Ending the battle brings the running speed to 1 but keeps the chosen battle speed, which
  // battle_start() then applies again.
  EXPECT_EQ(info().game_speed(), 1.0f);
  info().battle_start();
  EXPECT_TRUE(info().is_game_ing());
  EXPECT_EQ(info().game_speed(), 5.0f);

  info().set_is_pause(true);
  // While paused, the speed change and the skill toggle are both refused and leave their values as
  // they were.
  EXPECT_FALSE(info().game_speed_battle_set(2.0f));
  EXPECT_FALSE(info().skill_control_toggle());
  EXPECT_EQ(info().game_speed_battle(), 5.0f);
  EXPECT_FALSE(info().is_skill_control_auto());

  // Ends the battle from inside a pause: the pause is lifted as well, so the same toggle is
  // accepted straight afterwards.
  info().battle_end();
  EXPECT_FALSE(info().is_pause());
  EXPECT_FALSE(info().is_game_ing());
  EXPECT_TRUE(info().skill_control_toggle());
  EXPECT_TRUE(info().is_skill_control_auto());
  EXPECT_TRUE(info().game_speed_reset_tuto());
  EXPECT_EQ(info().game_speed_battle(), 1.0f);
}

TEST_F(GameInfoTest, LanguageSwitchReloadsTextsAndRelocalisesTables) {
  int relocalised = 0;
  // The third callback is the one run on a language switch. It only counts, so the test can tell a
  // real switch from a request that was turned down.
  game_mgr::instance().install_table("data/hero", {nullptr, nullptr, [&] {
                                                     ++relocalised;
                                                     return true;
                                                   },
                                                   nullptr});
  lang_mgr::instance().init(true);
  EXPECT_EQ(info().str_version(), "버전 " + conf::CLIENT_VERSION());

  info().set_lang_type(lang::ENG);
  EXPECT_EQ(info().str_version(), "Version " + conf::CLIENT_VERSION());
  EXPECT_EQ(relocalised, 1);
  // English is already in force, so the request answers false and the tables are not touched.
  EXPECT_FALSE(info().load_lang_type(lang::ENG, false, false));
  EXPECT_EQ(relocalised, 1);

  // NONE, or a forced switch, ends in Korean.
  EXPECT_TRUE(info().load_lang_type(lang::NONE, false, false));
  EXPECT_EQ(info().lang_type(), lang::KR);
  // The last argument forces the switch: Korean is already loaded and English is asked for, yet
  // the call ends in Korean, answers true and runs the table callback again. The count is 1 for
  // English, 2 for NONE and 3 here.
  EXPECT_TRUE(info().load_lang_type(lang::ENG, false, true));
  EXPECT_EQ(info().lang_type(), lang::KR);
  EXPECT_EQ(info().str_version(), "버전 " + conf::CLIENT_VERSION());
  EXPECT_EQ(relocalised, 3);
}

TEST_F(GameInfoTest, ResetWritesTheNewPlayerRecordAtOnce) {
  info().set_nickname("x");
  info().set_use_low_spec(true);
  info().set_version_state(logic::enums::VERSION_STATE::CLIENT_NEW);
  info().set_next_scene_index(ns_scene::scene_enum::index::GAME);
  // Leaves only what reset() itself writes. No frame passes before the check, so a save that was
  // merely deferred would not show up.
  saves.clear();
  EXPECT_TRUE(info().reset());
  EXPECT_EQ(saves, std::vector<save_kind>{GAME});
  EXPECT_EQ(info().nickname(), "");
  EXPECT_FALSE(info().use_low_spec());
  EXPECT_EQ(app_->target_frame_rate(), 60);
  // Server state and the pending scene survive.
  EXPECT_TRUE(info().is_judge_version());
  EXPECT_TRUE(info().is_scene_changing());
  // The pending scene survives reset(), so it is cleared by hand to keep later tests from starting
  // in the middle of a scene change.
  info().set_next_scene_index(ns_scene::scene_enum::index::NONE);
}

}  // namespace
