// The profiles in the GAME scene as ./play runs it: the HUD's hero picture opens the player's own
// profile with its five pages; another player's card with its rank line, description and
// block buttons following the block list; the player's own uid opens the own profile instead of a
// card; the monster card.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/finger.h"
#include "engine/ui/text.h"
#include "src/features/chat/chat_block_info_mgr.h"
#include "src/features/profile/profile_mgr.h"
#include "src/features/profile/ui/manage/part_badge.h"
#include "src/features/profile/ui/manage/part_values.h"
#include "src/features/profile/ui/manage/profile_manage.h"
#include "src/features/profile/ui/profile_brief.h"
#include "src/features/profile/ui/profile_monster.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using index = ns_popup::popup_enum::index;
using ns_profile::manage::manage_type;

// Each test acts through the HUD picture or the profile manager, steps frames until the popup has
// built itself, then reads its widgets' texts and active flags. The uid given in SetUp is what
// separates the two kinds of popup: a request for "me-uid" leads to the own profile, a request for
// another non-empty uid to the card. The stores behind the popups are singletons, so a test sets
// or resets the values it depends on before it compares them.
class ProfileTest : public tw_battle::game_scene_fixture {
 protected:
  // The identity goes in before the game is built. Later checks compare with exactly these values:
  // the title "Me", and the card request for "me-uid".
  void SetUp() override {
    game_scene_fixture::SetUp();
    game_info_mgr::instance().set_uid("me-uid");
    game_info_mgr::instance().set_nickname("Me");
    set_up_game(3);
    run(12);
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // Null stands both for a popup that is not held and for one of another type, so callers need a
  // single null check.
  template <class T>
  static T* held(index in_index) {
    return dynamic_cast<T*>(popups().get_item(in_index));
  }
  // A null component counts as hidden, so a false result covers a missing widget as well as an
  // inactive one.
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_self(); }
  // Goes through a real click instead of calling the manager, so the HUD wiring is covered too. It
  // returns null when the picture is missing, takes no click or opens nothing, so callers must
  // assert before using the result.
  ns_profile::manage::profile_manage* open_own() {
    engine::game_object* pic = app_->find("btn_pic");
    EXPECT_NE(pic, nullptr);
    if (!pic || !engine::ui::click(pic)) return nullptr;
    run(12);
    return held<ns_profile::manage::profile_manage>(index::PROFILE_MANAGE);
  }
  template <class Page>
  Page* page(ns_profile::manage::profile_manage* in_popup, const char* in_name) {
    // A page may sit below the window or directly below the popup's root, so both paths are tried.
    // Null means that neither path exists or that the object there lacks the component.
    engine::transform* t = in_popup->transform().find(std::string("window/contents/") + in_name);
    if (!t) t = in_popup->transform().find(std::string("contents/") + in_name);
    return t ? t->game_obj().get_component<Page>() : nullptr;
  }
  // The name carries markup so that a test can see whether it was escaped. Rank 3 is a valid rank,
  // and tests that need a card without one set -1 themselves.
  ns_profile::brief_params card(const std::string& in_uid) {
    ns_profile::brief_params p;
    p.uid = in_uid;
    p.name = "<b>Rival</b>";
    p.rank = 3;
    p.armor_index = -1;
    p.lv = -1;
    return p;
  }
};

TEST_F(ProfileTest, TheHeroPictureOpensTheOwnProfileAndItsPagesFillThemselves) {
  auto* own = open_own();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->txt_title()->get_text(), "Me");
  ASSERT_TRUE(own->header()->is_me());
  auto* stat = page<ns_profile::manage::stat::part_stat>(own, "part_stat");
  ASSERT_NE(stat, nullptr);
  EXPECT_TRUE(stat->game_obj().active_self());
  ASSERT_EQ(stat->list()->data_count(), 13);
  // The data count is there at once, but the row widgets are fetched only after more frames have
  // run.
  run(2);
  auto* attack = stat->list()->GetItemType(1);
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->item()->txt_title()->get_text(), lang_mgr::instance().get_text("ATK"));
  EXPECT_FALSE(attack->item()->txt_value()->get_text().empty());

  // The record store may hold an earlier play time, and the first row is compared with "0" below.
  ns_record::record_info_mgr::instance().set_play_time(0);
  own->set_part(manage_type::RECORD);
  run(2);
  auto* record = page<ns_profile::manage::record::part_record>(own, "part_record");
  ASSERT_NE(record, nullptr);
  // The old page is only deactivated by the switch, so its pointer can still be read here.
  EXPECT_FALSE(stat->game_obj().active_self());
  ASSERT_EQ(record->list()->data_count(), 15);
  run(2);
  auto* first = record->list()->GetItemType(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->item()->txt_value()->get_text(), "0");
  // A record changing behind the open popup shows at once.
  ns_record::record_info_mgr::instance().set_play_time(3725);
  run(2);
  // The row fetched before the change is read again, so the list has to refresh that row in place.
  // Only the departure from "0" is checked, not how 3725 is formatted.
  EXPECT_NE(first->item()->txt_value()->get_text(), "0");

  own->set_part(manage_type::BADGE);
  run(2);
  auto* badges = page<ns_profile::manage::badge::part_badge>(own, "part_badge");
  ASSERT_NE(badges, nullptr);
  EXPECT_GT(badges->rows()->data_count(), 0);

  // Another player's uid is not a profile of ours: the popup stays on the player's data.
  EXPECT_TRUE(ns_profile::profile_mgr::instance().show_manage("someone", manage_type::STAT));
  run(4);
  EXPECT_EQ(own->txt_title()->get_text(), "Me");
  // Both calls ask for a profile that is not ours, but an empty uid is refused outright while
  // "someone" is accepted.
  EXPECT_FALSE(ns_profile::profile_mgr::instance().show_manage("", manage_type::STAT));
}

TEST_F(ProfileTest, ACardShowsAnotherPlayerAndFollowsTheBlockList) {
  // An entry for the rival left in the shared list would start the card with the unblock button
  // showing.
  ns_chat::chat_block_info_mgr::instance().reset();
  ns_profile::brief_params p = card("rival-uid");
  p.distance = 120;
  ASSERT_TRUE(ns_profile::profile_mgr::instance().show_brief(p));
  run(12);
  auto* brief = held<ns_profile::profile_brief>(index::PROFILE_BRIEF);
  ASSERT_NE(brief, nullptr);
  // The expected name is the escaped form, so markup in a player's name appears as plain
  // characters and does not style the card.
  EXPECT_EQ(brief->txt_name()->get_text(), util_mgr::instance().escape_rich_text("<b>Rival</b>"));
  EXPECT_TRUE(shown(brief->txt_rank()));
  EXPECT_EQ(brief->txt_rank()->get_text(), "- " + ns_ranking::ranking_mgr::instance().str_rank(3) + " -");
  // The description is joined from several pieces, so the distance is searched for within it, not
  // compared with the whole text.
  EXPECT_NE(brief->txt_desc()->get_text().find(ns_stage::stage_mgr::instance().str_distance(120)), std::string::npos);
  EXPECT_TRUE(shown(brief->btn_block()));
  EXPECT_FALSE(shown(brief->btn_unblock()));
  EXPECT_TRUE(shown(brief->btn_report()));

  // Calls the handler directly. The uid must reach the block list, and the two buttons must swap
  // within two frames.
  brief->onBlockClick();
  run(2);
  EXPECT_TRUE(ns_chat::chat_block_info_mgr::instance().is_exist("rival-uid"));
  EXPECT_FALSE(shown(brief->btn_block()));
  EXPECT_TRUE(shown(brief->btn_unblock()));
  // Unblocked elsewhere (the block list) while the card stays open.
  ns_chat::chat_block_info_mgr::instance().remove_item("rival-uid");
  run(2);
  EXPECT_TRUE(shown(brief->btn_block()));

  // A card without rank or rank text hides the rank line; no distance, no distance line.
  ns_profile::brief_params plain = card("other-uid");
  plain.rank = -1;
  ASSERT_TRUE(ns_profile::profile_mgr::instance().show_brief(plain));
  run(6);
  EXPECT_EQ(brief->uid(), "other-uid");  // the open card refilled
  EXPECT_FALSE(shown(brief->txt_rank()));
  EXPECT_EQ(brief->txt_desc()->get_text(), "\n ");  // the line break and the blank between empty pieces
  // A uid is required even when the name and rank are filled in.
  EXPECT_FALSE(ns_profile::profile_mgr::instance().show_brief(card("")));
  ns_chat::chat_block_info_mgr::instance().reset();
}

TEST_F(ProfileTest, TheOwnUidOpensTheOwnProfileAndTheMonsterCardNamesItsMonster) {
  ASSERT_TRUE(ns_profile::profile_mgr::instance().show_brief(card("me-uid")));
  run(12);
  // The redirect still counts as success for show_brief, so the return value alone does not tell
  // which popup opened. Both slots are checked.
  EXPECT_EQ(popups().get_item(index::PROFILE_BRIEF), nullptr);
  ASSERT_NE(held<ns_profile::manage::profile_manage>(index::PROFILE_MANAGE), nullptr);

  // Index 0 is a valid monster, so -1 is the nearest value that must be refused.
  EXPECT_FALSE(ns_profile::profile_mgr::instance().show_monster(-1));
  ASSERT_TRUE(ns_profile::profile_mgr::instance().show_monster(0));
  run(12);
  auto* monster = held<ns_profile::profile_monster>(index::PROFILE_MONSTER);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->txt_name()->get_text(), lang_mgr::instance().get_text("MONSTER_NAME_BOSS_SLIME_BIG"));
  EXPECT_NE(monster->txt_desc()->get_text().find("100"), std::string::npos);
}

}  // namespace
