// The shared battle-HUD widgets in the running GAME scene: the colour overlays answering their
// events, the menu holder, the plain boss gauge following hit-point refreshes, and the result
// captions.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/framework/widget/gauge.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/scene_ingame/ui/boss_gauge.h"
#include "src/model/battle/scene_ingame/ui/menu.h"
#include "src/model/battle/scene_ingame/ui/overlay_abstract.h"
#include "src/model/battle/scene_ingame/ui/result_caption.h"
#include "src/model/battle/unit/unit.h"
#include "src/services/game/game_event_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using kit = popup_template_kit;
// Starts the GAME scene and drives its HUD widgets mainly through events on game_event_mgr and
// battle_mgr, then checks whether their objects are active. The fade, blink and menu are the
// scene's own and are looked up under the HUD canvas. The plain boss gauge and the result captions
// are built by hand from template pieces, wired while inactive and then switched on. Timed
// overlays need frames to run before their end state can be read.
const engine::color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

class hud_widgets_test : public tw_battle::game_scene_fixture {
 protected:
  // The HUD's widget of that kind, shown or hidden.
  template <class T>
  T* widget() const {
    // The true argument includes inactive children, which matters because the overlays start
    // hidden. The canvas itself is found by name, and a null canvas gives a null widget.
    engine::game_object* canvas = app_->find("hud_canvas");
    return canvas ? canvas->get_component_in_children<T>(true) : nullptr;
  }
  static game_event_mgr& hub() { return game_event_mgr::instance(); }
};

TEST_F(hud_widgets_test, the_fade_ignores_a_repeated_destination_and_hides_only_when_asked) {
  start_game(31);
  auto* fade = widget<ns_scene_ingame::fade>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->game_obj().active_self());
  // An end fade to 0 before any start fade does nothing.
  hub().dispatch_fade(BLACK, 0.5f, 0.6f, 0.0f, true);
  EXPECT_FALSE(fade->game_obj().active_self());
  // The berserker form's fade in stays up at its end.
  hub().dispatch_fade(BLACK, 0.5f, 0.0f, 0.6f, false);
  EXPECT_TRUE(fade->game_obj().active_self());
  EXPECT_FLOAT_EQ(fade->alpha_dest(), 0.6f);
  // These frames must outlast the 0.5 s fade, or the check that it stays up would prove nothing
  // about its end.
  app_->run_frames(60, hb::DT);
  EXPECT_TRUE(fade->game_obj().active_self());
  // The same destination again is refused; the way back hides it at its end.
  EXPECT_FALSE(fade->set_info(BLACK, 0.5f, 0.0f, 0.6f, true));
  hub().dispatch_fade(BLACK, 0.5f, 0.6f, 0.0f, true);
  // Still active right after the event, because hiding waits for the fade to finish.
  EXPECT_TRUE(fade->game_obj().active_self());
  app_->run_frames(60, hb::DT);
  EXPECT_FALSE(fade->game_obj().active_self());
}

TEST_F(hud_widgets_test, the_blink_plays_its_event_and_hides_at_the_end_and_the_menu_follows_its_event) {
  start_game(32);
  auto* blink = widget<ns_scene_ingame::blink>();
  ASSERT_NE(blink, nullptr);
  // A lookup by type also accepts derived classes, so this makes sure the object found is not the
  // fade.
  ASSERT_EQ(dynamic_cast<ns_scene_ingame::fade*>(blink), nullptr);
  EXPECT_FALSE(blink->game_obj().active_self());
  EXPECT_TRUE(hub().dispatch_blink(engine::color(1.0f, 1.0f, 1.0f, 1.0f), 0.7f, 0.0f, 1.0f));
  EXPECT_TRUE(blink->game_obj().active_self());
  app_->run_frames(60, hb::DT);
  EXPECT_FALSE(blink->game_obj().active_self());

  auto* menu = widget<ns_scene_ingame::menu>();
  ASSERT_NE(menu, nullptr);
  hub().dispatch_menu_visible(false);
  EXPECT_FALSE(menu->game_obj().active_self());
  EXPECT_EQ(app_->find("btn_hero"), nullptr);  // hidden with its holder
  hub().dispatch_menu_visible(true);
  EXPECT_TRUE(menu->game_obj().active_self());
}

TEST_F(hud_widgets_test, the_plain_boss_gauge_shows_for_a_live_monster_and_hides_for_anything_else) {
  start_game(33);
  auto* obj = kit::make_box(app_->find("hud_canvas"), "plain_boss_gauge", {0.0f, 0.0f}, {400.0f, 80.0f});
  // Kept inactive until the picture, the gauge and its text are attached, so whatever activation
  // starts finds its references set.
  obj->set_active(false);
  auto* g = obj->add_component<ns_scene_ingame::boss_gauge>();
  g->set_img_pic(kit::make_image(obj, "img_pic", {-150.0f, 0.0f}, {60.0f, 60.0f}));
  auto* hp_obj = kit::make_box(obj, "hp_gauge", {40.0f, 0.0f}, {300.0f, 30.0f});
  auto* hp = hp_obj->add_component<gauge>();
  hp->set_img_gauge(kit::make_image(hp_obj, "img_gauge", {0.0f, 0.0f}, {300.0f, 30.0f}));
  auto* hp_txt = kit::make_text(hp_obj, "txt", {0.0f, 0.0f}, {300.0f, 30.0f});
  hp->set_txt(hp_txt);
  g->set_hp_gauge(hp);
  obj->set_active(true);
  // Hidden after activation, so the gauge must still hear the refresh event while hidden, and
  // being active later proves that the event showed it.
  g->hide();

  ns_unit::unit* monster =
      battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::ENEMY_TEAM)->get_alive_unit();
  ASSERT_NE(monster, nullptr);
  battle_mgr::instance().dispatch_boss_hp_gauge_refresh(monster);
  EXPECT_TRUE(obj->active_self());
  // Looks just for the slash, so the check does not depend on the monster's hit points.
  EXPECT_NE(hp_txt->get_text().find('/'), std::string::npos);
  ns_unit::unit* hero = battle_mgr::instance().get_util_team(ns_team::team_enum::team_type::MY_TEAM)->get_alive_unit();
  ASSERT_NE(hero, nullptr);
  // The hero is alive as well, so it is the kind of unit and not its death that hides the gauge.
  battle_mgr::instance().dispatch_boss_hp_gauge_refresh(hero);
  EXPECT_FALSE(obj->active_self());
}

TEST_F(hud_widgets_test, the_result_captions_name_the_win_and_the_loss) {
  start_game(34);
  for (bool is_win : {true, false}) {
    auto* obj = engine::game_object::create(is_win ? "win" : "lose");
    obj->set_active(false);
    auto* txt = kit::make_text(obj, "txt_desc", {0.0f, 0.0f}, {300.0f, 40.0f});
    if (is_win) {
      obj->add_component<ns_scene_ingame::win>()->set_txt_desc(txt);
    } else {
      obj->add_component<ns_scene_ingame::lose>()->set_txt_desc(txt);
    }
    obj->set_active(true);
    // No frame runs between activation and this read, so the caption must be there at once. The
    // expected text is built from the language table, with WIN2 or LOSE2 put into placeholder 0 of
    // PVP_RESULT, and so follows changes in wording.
    EXPECT_EQ(txt->get_text(),
              lang_mgr::fill_placeholder(text("PVP_RESULT"), 0, text(is_win ? "WIN2" : "LOSE2")));
  }
}

}  // namespace
