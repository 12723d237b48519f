// The deck panels' strip of a set's skills: slot 0 on the last picture, redrawn only for its own
// set of the player's store; an opponent's strip only shows.
#include "src/features/skill_equip/ui/skill_equip_list.h"

#include <gtest/gtest.h>

#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "tests/services/app/ui/pic/pic_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using hero_skill = ns_skill_hero::skill_hero_enum::index;
using skill = ns_skill::skill_enum::index;

class skill_equip_list_test : public pic_fixture {
 protected:
  void SetUp() override {
    pic_fixture::SetUp();
    for (auto [h, s] : {std::pair{hero_skill::FIREBALL, skill::FIREBALL_TYPE1},
                        std::pair{hero_skill::BLIZZARD, skill::BLIZZARD},
                        std::pair{hero_skill::SONATA, skill::SONATA}}) {
      ns_skill::json_data plain;
      plain.i = static_cast<int>(s);
      add_row(ns_skill::local_data::instance(), plain.i, ns_skill::skill_data(plain));
      ns_skill_hero::json_data row;
      row.i = static_cast<int>(h);
      row.sk_i = plain.i;
      add_row(ns_skill_hero::local_data::instance(), row.i, ns_skill_hero::skill_hero_data(row));
      ns_skill_hero::skill_hero_info_mgr_my::instance().add_item(h);
      ns_skill_hero::skill_hero_info_mgr_enemy::instance().add_item(h);
    }
    atlas(atlas_type::SKILL_PIC, {"0", "5", "12"});
  }
  // A strip of three pictures, each with its image.
  ns_skill_equip::skill_equip_list* make_strip() {
    auto* obj = engine::game_object::create("strip");
    obj->set_active(false);
    auto* strip = obj->add_component<ns_skill_equip::skill_equip_list>();
    std::vector<ns_pic::pic_skill*> pics;
    for (int i = 0; i < 3; ++i) {
      auto* pic = engine::game_object::create("pic", obj)->add_component<ns_pic::pic_skill>();
      auto* img = image(&pic->game_obj(), "img");
      pic->set_img_pic(img);
      imgs_.push_back(img);
      pics.push_back(pic);
    }
    strip->set_items(pics);
    tw_test::expect_error unwired("ns_pic.pic_skill: ");
    obj->set_active(true);
    return strip;
  }
  // What each picture shows, in strip order.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    for (const auto* img : imgs_) out.push_back(img->game_obj().active_self() ? sprite_name(img) : "-");
    return out;
  }
  std::vector<const engine::ui::image*> imgs_;
};

TEST_F(skill_equip_list_test, slot_zero_is_drawn_last_and_only_the_strips_own_set_redraws_it) {
  auto& mine = ns_skill_equip::skill_equip_info_mgr_my::instance();
  ASSERT_TRUE(mine.equip_set(scene::PVP_BASIC, 1, 0, hero_skill::FIREBALL));
  ASSERT_TRUE(mine.equip_set(scene::PVP_BASIC, 1, 2, hero_skill::SONATA));
  auto* strip = make_strip();
  EXPECT_FALSE(strip->set_info(team::MY_TEAM, scene::LOGIN, 1));  // no such set
  ASSERT_TRUE(strip->set_info(team::MY_TEAM, scene::PVP_BASIC, 1));
  EXPECT_EQ(shown(), (std::vector<std::string>{"12", "-", "0"}));

  // A change of set 0 leaves the strip of set 1 as drawn; its own set's change redraws it.
  ASSERT_TRUE(mine.equip_set(scene::PVP_BASIC, 0, 1, hero_skill::BLIZZARD));
  ASSERT_TRUE(mine.equip_set(scene::PVP_BASIC, 1, 1, hero_skill::BLIZZARD));
  auto& events = ns_skill_equip::skill_equip_mgr::instance().event_refresh;
  events.raise(scene::PVP_BASIC, 0, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"12", "-", "0"}));
  events.raise(scene::PVP_BASIC, 1, 1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"12", "5", "0"}));

  // An opponent's strip ignores the player's changes and taps.
  auto& theirs = ns_skill_equip::skill_equip_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.equip_set(scene::GAME, 0, 0, hero_skill::SONATA));
  imgs_.clear();
  auto* other = make_strip();
  ASSERT_TRUE(other->set_info(team::ENEMY_TEAM, scene::GAME, 0));
  EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "12"}));
  ASSERT_TRUE(theirs.equip_set(scene::GAME, 0, 0, hero_skill::FIREBALL));
  events.raise(scene::NONE, -1, -1);
  EXPECT_EQ(shown(), (std::vector<std::string>{"-", "-", "12"}));
  other->onClick();  // nothing opens, nothing breaks
  EXPECT_EQ(strip->get_item(3), nullptr);
  EXPECT_NE(strip->get_item(0), nullptr);
}

}  // namespace
