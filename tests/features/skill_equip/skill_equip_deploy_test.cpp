// Deploying skills into the player's sets from the hero manage screens: the checks and their
// notices, the quest report, the change announced once a frame with the real set, and the
// half-made choice that the back key cancels.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "src/features/quest/quest_info_mgr.h"
#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "tests/features/skill_hero/skill_fixture.h"

namespace {

// Runs equip_set and the deploy selection against the shared skill_equip_mgr, and checks each call
// through the toast, the quest count, the slots read back from the player's store and the refresh
// events gathered in heard. The fixture owns two skills first, because unowned ones are refused,
// and listens from set-up to tear-down. In equip_set the last two arguments switch the notice and
// the announcement separately. An announcement waits for a frame, so a test has to let frames pass
// before it can count on heard.
class skill_equip_deploy_test : public skill_fixture {
 protected:
  using change = std::tuple<scene, int, int>;
  void SetUp() override {
    skill_fixture::SetUp();
    own(hero_skill::FIREBALL, 1);
    own(hero_skill::SONATA, 1);
    deploy().event_refresh.add(this, &skill_equip_deploy_test::onRefresh);
  }
  void TearDown() override {
    // The manager is a singleton that outlives the test, so the listener has to go before this
    // fixture is destroyed.
    deploy().event_refresh.remove(this, &skill_equip_deploy_test::onRefresh);
    skill_fixture::TearDown();
  }
  // Keeps every announcement in order, so a repeated one shows up as an extra entry.
  void onRefresh(scene in_scene, int in_set, int in_slot) { heard.emplace_back(in_scene, in_set, in_slot); }
  static ns_skill_equip::skill_equip_mgr& deploy() { return ns_skill_equip::skill_equip_mgr::instance(); }
  static ns_skill_equip::skill_equip_info_mgr& slots() { return ns_skill_equip::skill_equip_info_mgr_my::instance(); }
  static hero_skill in(scene in_scene, int in_set, int in_slot) {
    return slots().get_skill_hero_index(in_scene, in_set, in_slot);
  }
  // Fills placeholder 0 with the skill's name and then placeholder 1, through the same lang_mgr
  // call, so the expected text follows the language table.
  static std::string equip_text(const char* in_key, const char* in_name) {
    return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder(text(in_key), 0, in_name), 1, "");
  }
  // The item is dereferenced unchecked, so the skill must be owned.
  static std::string name_of(hero_skill in_index) { return mine().get_item(in_index)->name(); }

  std::vector<change> heard;
};

TEST_F(skill_equip_deploy_test, equipping_checks_the_skill_and_tells_the_player) {
  quest_at(ns_quest::quest_enum::index::SKILL_EQUIP);
  ASSERT_TRUE(deploy().equip_set(scene::GAME, 0, 0, hero_skill::FIREBALL, true, true));
  EXPECT_EQ(toast(), equip_text("EQUIP_NOTICE", name_of(hero_skill::FIREBALL).c_str()));
  EXPECT_EQ(ns_quest::quest_info_mgr::instance().current_count(), 1);
  EXPECT_EQ(heard, (std::vector<change>{{scene::GAME, 0, 0}}));
  clear_toast();

  // The same skill into another slot of the set: refused, both slots as they were.
  EXPECT_FALSE(deploy().equip_set(scene::GAME, 0, 2, hero_skill::FIREBALL, true, true));
  EXPECT_EQ(toast(), text("SKILL_EQUIP_RESULT_ALREADY_EQUIPPED"));
  EXPECT_EQ(in(scene::GAME, 0, 0), hero_skill::FIREBALL);
  EXPECT_EQ(in(scene::GAME, 0, 2), hero_skill::NONE);
  clear_toast();
  // A skill the player does not own, or one without a row.
  for (hero_skill s : {hero_skill::DRAGON_FIRE, hero_skill::SHOCK}) {
    EXPECT_FALSE(deploy().equip_set(scene::GAME, 0, 1, s, true, true));
    EXPECT_EQ(toast(), text("SKILL_EQUIP_RESULT_NOT_EXIST"));
    clear_toast();
  }
  // Without notices a refusal is silent.
  EXPECT_FALSE(deploy().equip_set(scene::GAME, 0, 1, hero_skill::DRAGON_FIRE, false, true));
  EXPECT_EQ(toast(), "");
  // A slot of -1 is refused, unlike a set of -1, which stands for the current set.
  EXPECT_FALSE(deploy().equip_set(scene::GAME, 0, -1, hero_skill::SONATA, true, true));
  EXPECT_FALSE(deploy().equip_set(scene::NONE, 0, 0, hero_skill::SONATA, true, true));
  // None of the refusals above counted for the quest or raised an event; both totals still come
  // from the first equip.
  EXPECT_EQ(ns_quest::quest_info_mgr::instance().current_count(), 1);
  EXPECT_EQ(heard.size(), 1u);

  // A filled slot takes the new skill in its place; unequipping names the skill removed.
  ASSERT_TRUE(deploy().equip_set(scene::GAME, 0, 0, hero_skill::SONATA, false, true));
  ASSERT_TRUE(deploy().equip_set(scene::GAME, 0, 0, hero_skill::NONE, true, true));
  // The replacement ran without a notice, so this toast can only come from the unequip, and
  // SONATA's name shows that it had displaced FIREBALL.
  EXPECT_EQ(toast(), equip_text("UNEQUIP_NOTICE", name_of(hero_skill::SONATA).c_str()));
  EXPECT_EQ(in(scene::GAME, 0, 0), hero_skill::NONE);
}

TEST_F(skill_equip_deploy_test, emptying_an_empty_slot_is_announced_without_notice_or_quest) {
  quest_at(ns_quest::quest_enum::index::SKILL_EQUIP);
  ASSERT_TRUE(deploy().equip_set(scene::GAME, 0, 1, hero_skill::NONE, true, true));
  EXPECT_EQ(toast(), "");
  // The event is raised although the slot's content did not change.
  EXPECT_EQ(heard, (std::vector<change>{{scene::GAME, 0, 1}}));
  EXPECT_EQ(ns_quest::quest_info_mgr::instance().current_count(), 0);
}

TEST_F(skill_equip_deploy_test, a_frames_changes_are_announced_once_with_the_real_set) {
  ASSERT_TRUE(slots().set_current_set_index(scene::PVP_BASIC, 1));
  ASSERT_TRUE(deploy().equip_set(scene::PVP_BASIC, -1, 0, hero_skill::FIREBALL, false, true));
  ASSERT_TRUE(deploy().equip_set(scene::PVP_BASIC, -1, 2, hero_skill::SONATA, false, true));
  EXPECT_TRUE(heard.empty());
  frames(1);
  // Two changes in one frame give one event: set -1 arrives as the real set 1, and only the last
  // slot, 2, is named. A listener therefore cannot take the slot as the full list of changes.
  EXPECT_EQ(heard, (std::vector<change>{{scene::PVP_BASIC, 1, 2}}));
  EXPECT_EQ(in(scene::PVP_BASIC, 1, 0), hero_skill::FIREBALL);
  // Set 0 is still empty, so it can take FIREBALL below while set 1 holds it: the duplicate check
  // covers a single set.
  EXPECT_EQ(in(scene::PVP_BASIC, 0, 0), hero_skill::NONE);
  frames(2);
  EXPECT_EQ(heard.size(), 1u);
  // Without dispatch nothing is announced.
  ASSERT_TRUE(deploy().equip_set(scene::PVP_BASIC, 0, 0, hero_skill::FIREBALL, false, false));
  frames(2);
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(skill_equip_deploy_test, one_back_key_leaves_both_halves_of_a_deploy_choice) {
  int slot_events = 0, skill_events = 0;
  // Add and remove must be given the same object, so each counter is a named local that points at
  // its total.
  struct counter {
    int* n;
    void onEvent() { ++*n; }
  } slot_counter{&slot_events}, skill_counter{&skill_events};
  deploy().event_deploy_slot_select.add(&slot_counter, &counter::onEvent);
  deploy().event_deploy_skill_select.add(&skill_counter, &counter::onEvent);
  EXPECT_TRUE(deploy().set_deploy_slot_info(1));
  EXPECT_TRUE(deploy().set_deploy_skill(hero_skill::SONATA));
  EXPECT_TRUE(deploy().is_deploy_slot_mode());
  EXPECT_TRUE(deploy().is_deploy_skill_mode());
  // Both halves are pending, yet they share one entry on the back key's list.
  ASSERT_EQ(esc().items()->size(), 1u);
  back();
  EXPECT_EQ(deploy().deploy_slot(), -1);
  EXPECT_EQ(deploy().deploy_skill_hero_index(), hero_skill::NONE);
  EXPECT_TRUE(esc().items()->empty());
  // Each event fired twice: once for the choice and once for its cancelling.
  EXPECT_EQ(slot_events, 2);
  EXPECT_EQ(skill_events, 2);
  // The counters live on this test's stack, so they must be unhooked before it returns.
  deploy().event_deploy_slot_select.remove(&slot_counter, &counter::onEvent);
  deploy().event_deploy_skill_select.remove(&skill_counter, &counter::onEvent);
  EXPECT_FALSE(deploy().dispatch_deploy_slot_select());  // nobody listens now
}

}  // namespace
