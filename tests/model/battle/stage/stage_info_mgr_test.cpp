// The player's place in the campaign: its saved record and the corrections on load, the setters'
// saves and previous values, unlocking levels and the "cleared" test.
#include "src/model/battle/stage/stage_info_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/services/game/timer.h"
#include "src/framework/core/serializer.h"
#include "src/services/save/util_save.h"
#include "tests/model/battle/stage/stage_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using saved = ns_stage::stage_info_mgr::saved_data;

// Each case starts from the fixture's clean state and drives the shared manager through `place()`.
// The helpers let a case see whether a save was requested, and feed the loader records the setters
// would have corrected.
class stage_info_mgr_test : public stage_fixture {
 protected:
  // A save is delayed: a change starts this timer and the file is written later, so the timer's
  // presence stands for "a save was requested".
  static bool save_pending() { return ns_timer::timer::instance()->is_exist(ns_timer::timer_enum::type::SAVE_DELAY_STAGE); }
  static void drop_pending_save() { ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_STAGE); }
  std::string file() const { return (dir_ / "save_data_stage.dat").string(); }
  // Serialises the record directly, past the setters, so it can carry values such as stage 150 or
  // wave 0.
  static std::vector<std::uint8_t> record_of(const saved& in_record) { return serializer::ObjectToByteArraySerialize(in_record); }
  static void add_entry(saved& io, int in_key, int in_chapter, int in_stage) {
    auto e = std::make_shared<saved::stage_info>();
    e->lv = in_key;
    e->chapter = in_chapter;
    e->stage = in_stage;
    io.items.add(in_key, e);
  }
};

// A saved position round-trips; one closed during a boss wave comes back on wave 9 and is saved
// again; the previous position is forgotten.
TEST_F(stage_info_mgr_test, the_record_round_trips_and_a_boss_wave_resumes_on_wave_9) {
  reach(1, 5, 40);
  reach(3, 57, 60);
  // The level has to be unlocked first, since `set_current_lv` turns a locked level other than 1
  // into 1.
  stand_at(3, 57, 57, 10);
  const std::vector<std::uint8_t> bytes = place().save_to_data();
  place().init();
  // Drops the save requested by the moves above, so the one found pending after the load can only
  // come from the load itself.
  drop_pending_save();

  ASSERT_TRUE(place().load_from_data(bytes, false));
  EXPECT_EQ(place().index_list(), (std::vector<int>{1, 3}));
  EXPECT_EQ(place().get_item(1)->chapter, 5);
  EXPECT_EQ(place().get_item(1)->stage, 40);
  EXPECT_EQ(place().get_item(3)->stage, 60);
  EXPECT_EQ(place().current_lv(), 3);
  EXPECT_EQ(place().current_chapter(), 57);
  EXPECT_EQ(place().current_stage(), 57);
  EXPECT_EQ(place().current_wave(), 9);
  // -1 means no previous position. It equals no chapter, so the change test below answers true
  // straight after a load.
  EXPECT_EQ(place().prev_chapter(), -1);
  EXPECT_EQ(place().prev_stage(), -1);
  EXPECT_EQ(place().prev_wave(), -1);
  EXPECT_TRUE(place().is_chapter_changed());
  // Saved again after half a second of real time.
  EXPECT_TRUE(save_pending());
  frames(40);
  EXPECT_FALSE(save_pending());
  // Reads the file instead of the manager, which shows that the corrected wave 9 was stored and
  // not just held in memory.
  const auto on_disk = serializer::Deserialize<saved>(ns_save_data::util_save::read_payload(file()));
  ASSERT_TRUE(on_disk);
  EXPECT_EQ(on_disk->current_wave, 9);
  EXPECT_EQ(on_disk->items.index_list(), (std::vector<std::int32_t>{1, 3}));
}

// One record carries several faults whose corrections depend on each other. The null entry leaves
// level 3 locked, so the current level falls from 3 to 1. Chapter 0 becomes 1 for both the
// position and entry 1, so that entry is in the chapter being played and its stage rises from 1 to
// the corrected 100, not to the raw 150.
TEST_F(stage_info_mgr_test, a_load_corrects_the_position_and_repairs_the_entries) {
  saved r;
  add_entry(r, 1, 0, 1);  // no chapter: 1; stage 1 of the chapter being played takes its stage
  add_entry(r, 2, 4, 0);  // no stage: 1
  r.items.add(3, nullptr);  // no entry: level 3 stays locked
  r.current_lv = 3;         // locked: level 1
  r.current_chapter = 0;    // 1
  r.current_stage = 150;    // 100
  r.current_wave = 0;       // 1
  ASSERT_TRUE(place().load_from_data(record_of(r), false));
  EXPECT_EQ(place().current_lv(), 1);
  EXPECT_EQ(place().current_chapter(), 1);
  EXPECT_EQ(place().current_stage(), 100);
  EXPECT_EQ(place().current_wave(), 1);
  EXPECT_EQ(place().index_list(), (std::vector<int>{1, 2}));
  EXPECT_EQ(place().get_item(1)->chapter, 1);
  EXPECT_EQ(place().get_item(1)->stage, 100);
  EXPECT_EQ(place().get_item(2)->chapter, 4);
  EXPECT_EQ(place().get_item(2)->stage, 1);

  // Bytes that do not read change nothing.
  tw_test::expect_error refused("Deserialize error : ");
  EXPECT_FALSE(place().load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  EXPECT_FALSE(place().check_data(std::vector<std::uint8_t>{1, 2, 3}));
  // Empty input is refused as well, not taken for an empty record; stage 100 and the two entries
  // of the earlier load stay.
  EXPECT_FALSE(place().load_from_data({}, false));
  EXPECT_EQ(place().current_stage(), 100);
  EXPECT_EQ(place().count(), 2);
}

TEST_F(stage_info_mgr_test, setters_keep_the_previous_value_correct_the_new_one_and_save_only_on_a_change) {
  drop_pending_save();
  place().set_current_stage(1);  // the value it has
  EXPECT_EQ(place().prev_stage(), -1);
  EXPECT_FALSE(save_pending());

  // The raw argument is compared with the current value before it is corrected: 0 differs from 1,
  // so this counts as a change, storing 1 as the previous stage and requesting a save although the
  // stage ends at 1 again.
  place().set_current_stage(0);
  EXPECT_EQ(place().current_stage(), 1);
  EXPECT_EQ(place().prev_stage(), 1);
  EXPECT_TRUE(save_pending());
  place().set_current_stage(140);
  EXPECT_EQ(place().current_stage(), 100);
  EXPECT_EQ(place().prev_stage(), 1);
  place().set_current_wave(12);
  EXPECT_EQ(place().current_wave(), 10);
  place().set_current_chapter(-4);
  EXPECT_EQ(place().current_chapter(), 1);

  // Level 1 passes while it is locked; any other locked level becomes 1.
  ASSERT_EQ(place().get_item(1), nullptr);
  place().set_current_lv(4);
  EXPECT_EQ(place().current_lv(), 1);
  reach(4, 1, 1);
  place().set_current_lv(4);
  EXPECT_EQ(place().current_lv(), 4);
}

// `add_item` returns true just for a new level in range, and a refused call requests no save. A
// new entry starts at chapter 1, stage 1.
TEST_F(stage_info_mgr_test, levels_unlock_once_within_1_to_12) {
  drop_pending_save();
  EXPECT_FALSE(place().add_item(13));
  EXPECT_FALSE(place().add_item(0));
  EXPECT_FALSE(save_pending());
  EXPECT_TRUE(place().add_item(2));
  EXPECT_TRUE(save_pending());
  drop_pending_save();
  EXPECT_FALSE(place().add_item(2));
  EXPECT_FALSE(save_pending());
  EXPECT_EQ(place().get_item(2)->chapter, 1);
  EXPECT_EQ(place().get_item(2)->stage, 1);
  EXPECT_EQ(place().get_chapter(5), -1);
  EXPECT_EQ(place().get_item(0), nullptr);
}

// The top level opens the next one from chapter 13 on, whatever lower levels have reached.
TEST_F(stage_info_mgr_test, the_next_level_opens_when_the_top_level_reaches_chapter_13) {
  // Level 1 is far past chapter 13, yet nothing opens while the top level, 2, stands at chapter
  // 12.
  reach(1, 40, 1);
  reach(2, 12, 100);
  EXPECT_FALSE(place().check_add_next_lv());
  EXPECT_EQ(place().last_lv(), 2);

  place().get_item(2)->chapter = 13;
  EXPECT_TRUE(place().check_add_next_lv());
  EXPECT_EQ(place().last_lv(), 3);
  // The last chapter is read from the top level, which is now the fresh level 3 and no longer
  // level 2 at chapter 13.
  EXPECT_EQ(place().last_chapter(), 1);
  frames(2);
  EXPECT_TRUE(popups().is_show(index::COMMON_POPUP));
  // Closes this popup so that the check further down can't pick it up.
  popups().hide_all(false, false);
  settle();

  place().init();
  // Level 12 is the highest there is, so reaching chapter 13 in it opens nothing and shows no
  // popup.
  reach(12, 13, 1);
  EXPECT_FALSE(place().check_add_next_lv());
  frames(2);
  EXPECT_FALSE(popups().is_show(index::COMMON_POPUP));
  EXPECT_FALSE(place().show_add_next_lv_popup(0));
}

TEST_F(stage_info_mgr_test, cleared_means_behind_the_furthest_point_of_an_unlocked_level) {
  struct row {
    int entry_chapter, entry_stage;
    int lv, chapter, stage;
    bool cleared;
  };
  // The chapter is compared before the stage: an entry at 4-1 has cleared 3-5 although stage 1 is
  // below 5. The furthest point itself isn't cleared, and a locked level or a chapter or stage of
  // 0 gives false.
  for (const row& r : {row{3, 6, 1, 3, 5, true}, row{4, 1, 1, 3, 5, true}, row{3, 5, 1, 3, 5, false},
                       row{3, 6, 1, 3, 6, false}, row{3, 6, 2, 1, 1, false}, row{3, 6, 1, 0, 5, false},
                       row{3, 6, 1, 3, 0, false}}) {
    place().init();
    reach(1, r.entry_chapter, r.entry_stage);
    EXPECT_EQ(place().is_clear(r.lv, r.chapter, r.stage), r.cleared)
        << r.lv << "-" << r.chapter << "-" << r.stage << " against " << r.entry_chapter << "-" << r.entry_stage;
  }
}

TEST_F(stage_info_mgr_test, the_previous_position_is_kept_synchronised_or_forgotten) {
  stand_at(1, 4, 10, 3);
  EXPECT_EQ(place().prev_chapter(), 1);
  EXPECT_TRUE(place().is_chapter_changed());
  // Copies the current chapter, stage and wave over the previous ones, so 4 is compared with 4 and
  // no change is reported.
  place().set_prev_chapter_sync();
  EXPECT_FALSE(place().is_chapter_changed());
  EXPECT_EQ(place().prev_stage(), 10);
  EXPECT_EQ(place().prev_wave(), 3);
  place().reset_prev_chapter();
  EXPECT_TRUE(place().is_chapter_changed());  // the chapter did not change
  EXPECT_EQ(place().prev_wave(), -1);
}

}  // namespace
