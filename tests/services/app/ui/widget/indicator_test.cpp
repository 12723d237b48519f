/*
 * Drives small screen widgets through their public calls and reads the outcome back from the
 * texts, images and active flags they write. Where the wake-up step matters, a test builds the
 * object inactive, wires its fields and then activates it, so that set-up finds the references in
 * place. Values arrive through shared singletons for game info, language and events, which the
 * fixtures reset around each test. The flash test also steps frames of a chosen length, as its
 * states depend on time.
 */
#include <string>

#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/alarm_count.h"
#include "src/framework/widget/canvas_bright.h"
#include "src/services/app/ui/widget/check_box.h"
#include "src/services/app/ui/widget/click_bg.h"
#include "src/services/app/ui/widget/count_limit.h"
#include "src/framework/widget/gauge.h"
#include "src/services/app/ui/widget/text_common.h"
#include "src/services/app/ui/widget/uid_viewer.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/services/app/ui_widget_fixture.h"
#include "tests/support/expect_error.h"

namespace {

class indicator_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    // This must follow the base set-up, whose state reset would drop the language again. English
    // is needed because later tests compare with literal texts such as "(Nickname)" and "User ID :
    // ".
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    lang_mgr::instance().init(true);
  }
  void TearDown() override {
    lang_mgr::instance().reset_for_test();
    ui_widget_fixture::TearDown();
  }
  static engine::ui::text* label(engine::game_object* parent, const char* name = "txt") {
    return engine::game_object::create(name, parent)->add_component<engine::ui::text>();
  }
};

TEST_F(indicator_test, count_limit_shows_owned_over_capacity_and_the_plus_button_while_it_can_grow) {
  auto* obj = engine::game_object::create("limit");
  auto* c = obj->add_component<count_limit>();
  auto* txt = label(obj);
  auto* plus = engine::game_object::create("plus", obj)->add_component<engine::ui::button>();
  c->set_txt(txt);
  c->set_btn_plus(plus);
  // The capacity shown is the smaller of inventory and max, so 15 against 10 shows 10. The count
  // turns red once it reaches that number, and a negative count shows as 0. The plus button
  // depends on inventory being below max instead: 5 of 5 is red, yet with a max of 10 the button
  // stays.
  const struct {
    int count, inventory, max;
    const char* text;
    bool plus, full;
  } cases[] = {
      {12, 15, 10, "<color=#FF0000>12</color>/10", false, true},
      {3, 5, 10, "3/5", true, false},
      {5, 5, 10, "<color=#FF0000>5</color>/5", true, false},
      {-4, 2000, 5000, "0/2,000", true, false},
  };
  for (const auto& k : cases) {
    EXPECT_TRUE(c->set_info(k.count, k.inventory, k.max));
    EXPECT_EQ(txt->get_text(), k.text);
    EXPECT_EQ(plus->game_obj().active_self(), k.plus) << k.text;
    EXPECT_EQ(c->is_inventory_max(), k.full) << k.text;
  }
  int clicks = 0;
  struct listener {
    int* n;
    void on() { ++*n; }
  } l{&clicks};
  c->event_click.add(&l, &listener::on);
  // The last row (2000 of 5000) can still grow, so this click is raised. The next set_info brings
  // the inventory past max and the second click is swallowed, which leaves the total at 1.
  c->onClick();
  c->set_info(12, 15, 10);
  c->onClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(indicator_test, gauge_ratios_are_clamped_and_an_empty_maximum_empties_it) {
  auto* obj = engine::game_object::create("gauge");
  auto* g = obj->add_component<gauge>();
  // With no image wired there is nothing to fill, and the call answers false.
  EXPECT_FALSE(g->set_info(0.5f));
  auto* img = obj->add_component<engine::ui::image>();
  g->set_img_gauge(img);
  // A maximum of 0 must give an empty gauge, not a division by zero.
  g->set_info(5, 0);
  EXPECT_FLOAT_EQ(img->fill_amount(), 0);
  g->set_info(150, 100);
  EXPECT_FLOAT_EQ(img->fill_amount(), 1);
  // Both numbers exceed 32 bits, so the ratio comes out as 0.5 only if the 64-bit values are kept
  // whole until the division.
  g->set_info(std::int64_t{1} << 40, std::int64_t{1} << 41);
  EXPECT_FLOAT_EQ(img->fill_amount(), 0.5f);
  g->set_info(std::uint64_t{3}, std::uint64_t{4});
  EXPECT_FLOAT_EQ(img->fill_amount(), 0.75f);
  g->set_info(-2.0f);
  EXPECT_FLOAT_EQ(img->fill_amount(), 0);
}

TEST_F(indicator_test, click_bg_counts_shows_and_hides) {
  auto* holder = engine::game_object::create("screen");
  auto* parent = holder->add_component<engine::ui::image>();
  auto* obj = engine::game_object::create("bg", holder);
  obj->set_active(false);
  auto* bg = obj->add_component<click_bg>();
  bg->set_obj_parent(parent);
  obj->set_active(true);
  EXPECT_FALSE(obj->active_self());
  auto& hub = game_event_mgr::instance();
  // The backdrop is inactive here and still hears the hub. Shows are counted, so two shows and one
  // hide leave 1 and it stays visible until the second hide.
  hub.dispatch_click_bg_visible(true);
  hub.dispatch_click_bg_visible(true);
  hub.dispatch_click_bg_visible(false);
  EXPECT_TRUE(obj->active_self());
  EXPECT_EQ(bg->show_count(), 1);
  hub.dispatch_click_bg_visible(false);
  EXPECT_FALSE(obj->active_self());
  // A surplus hide stops at 0. If the count went to -1, the next show would only bring it back to
  // 0 and the backdrop would stay hidden.
  hub.dispatch_click_bg_visible(false);
  EXPECT_FALSE(obj->active_self());
  EXPECT_EQ(bg->show_count(), 0);
  // With its gate hidden it ignores the hub.
  parent->set_enabled(false);
  hub.dispatch_click_bg_visible(true);
  EXPECT_EQ(bg->show_count(), 0);
  parent->set_enabled(true);
  hub.dispatch_click_bg_visible(true);
  hub.dispatch_click_bg_visible(true);
  // A reset drops the count from 2 to 0 in one step, without matching hides.
  hub.dispatch_click_bg_reset();
  EXPECT_EQ(bg->show_count(), 0);
  EXPECT_FALSE(obj->active_self());
  obj->destroy();
  // The answer is false because no listener is left: destroying the object has to take its
  // subscription off the hub.
  EXPECT_FALSE(hub.dispatch_click_bg_reset());
}

TEST_F(indicator_test, a_check_box_in_a_hidden_row_reads_unchecked_and_a_click_checks_it) {
  auto* row = engine::game_object::create("row");
  auto* obj = engine::game_object::create("box", row);
  obj->set_active(false);
  auto* box = obj->add_component<check_box>();
  auto* mark = engine::game_object::create("img_check", obj)->add_component<engine::ui::image>();
  box->set_img_check(mark);
  box->set_select(true);  // before set-up: kept
  {
    // The error is expected only while this object lives, so the activation that reports it has to
    // stay inside the same block.
    tw_test::expect_error unwired("check_box: txt is null");
    obj->set_active(true);
  }
  EXPECT_TRUE(box->select());
  box->set_select(false);
  row->set_active(false);
  EXPECT_FALSE(box->select());
  bool heard = true;
  struct listener {
    bool* out;
    void on(bool v) { *out = v; }
  } l{&heard};
  box->event_select.add(&l, &listener::on);
  box->onClick();
  // The click switches on the mark's own flag, but select() also takes the hidden row into
  // account. The event therefore carries false, and the box reads as checked once the row is
  // shown.
  EXPECT_TRUE(mark->game_obj().active_self());
  EXPECT_FALSE(heard);  // the row is still hidden
  row->set_active(true);
  EXPECT_TRUE(box->select());
  EXPECT_FALSE(box->set_info(1, 2, ""));
  EXPECT_EQ(box->type(), -1);
}

TEST_F(indicator_test, text_common_decorates_its_language_text_once_and_later_writes_stand_as_they_are) {
  auto* obj = engine::game_object::create("label");
  obj->set_active(false);
  auto* txt = obj->add_component<engine::ui::text>();
  auto* t = obj->add_component<text_common>();
  t->set_str_lang("NICKNAME");
  t->set_add_type(text_common::ADD_TYPE::BRACKET_SOFT);
  t->set_alpha(0.25f);
  // Waking looks up the NICKNAME text and wraps it in the brackets chosen beforehand. The
  // decoration is applied just here, so the later set_text is shown without brackets.
  obj->set_active(true);
  EXPECT_EQ(txt->get_text(), "(Nickname)");
  EXPECT_FLOAT_EQ(t->alpha(), 0.25f);
  t->set_text("plain");
  EXPECT_EQ(txt->get_text(), "plain");
  // A negative alpha is ignored and the earlier 0.25 stays.
  t->set_alpha(-1);
  EXPECT_FLOAT_EQ(t->alpha(), 0.25f);
}

TEST_F(indicator_test, the_user_id_label_shows_the_grouped_id_without_a_marker_and_hides_without_one) {
  auto* obj = engine::game_object::create("uid");
  obj->set_active(false);
  auto* v = obj->add_component<uid_viewer>();
  v->set_txt(label(obj));
  obj->set_active(true);
  EXPECT_FALSE(obj->active_self());

  game_info_mgr::instance().set_uid("1234567890123456");
  obj->set_active(true);
  ASSERT_TRUE(v->refresh());
  const std::string shown = obj->get_component_in_children<engine::ui::text>()->get_text();
  EXPECT_EQ(shown, "User ID : " + game_info_mgr::instance().uid_seperate());
  EXPECT_EQ(shown.find("(test)"), std::string::npos);
  v->onCopyClick();
  EXPECT_EQ(engine::application::clipboard_text(), "1234567890123456");
}

// An alarm whose count the test sets by hand; refresh() asks alarm_count() again and shows or
// hides the mark accordingly.
class dot : public alarm {
 public:
  int alarm_count() const override { return count; }
  int count = 0;
};

TEST_F(indicator_test, a_red_dot_shows_while_its_count_is_above_zero_and_the_badge_never_shows_negatives) {
  auto* obj = engine::game_object::create("btn");
  obj->set_active(false);
  auto* d = obj->add_component<dot>();
  auto* mark = engine::game_object::create("dot", obj);
  d->set_game_obj_alarm(mark);
  obj->set_active(true);
  EXPECT_FALSE(mark->active_self());
  d->count = 2;
  EXPECT_TRUE(d->refresh());
  EXPECT_TRUE(mark->active_self());

  auto* badge = obj->add_component<alarm_count>();
  auto* txt = label(obj, "count");
  badge->set_txt_count(txt);
  badge->set_count(-3);
  EXPECT_EQ(txt->get_text(), "0");
  badge->set_count(12);
  EXPECT_EQ(txt->get_text(), "12");
}

TEST_F(indicator_test, the_flash_fades_in_holds_and_fades_out_on_the_scaled_clock) {
  auto* obj = engine::game_object::create("bright");
  obj->set_active(false);
  auto* b = obj->add_component<canvas_bright>();
  auto* img = engine::game_object::create("img", obj)->add_component<engine::ui::image>();
  b->set_img(img);
  {
    // The flash is left without a canvas on purpose, and its complaint comes during activation,
    // within this scope.
    tw_test::expect_error unwired("ani_bright: canvas is null");
    obj->set_active(true);
  }
  ASSERT_EQ(canvas_bright::instance(), b);
  // Only one flash may exist: a second one destroys its own object while the first remains the
  // instance.
  auto* second = engine::game_object::create("bright2");
  second->add_component<canvas_bright>();
  EXPECT_FALSE(second->alive());

  // The arguments are the seconds of fade-in, hold and fade-out. One frame of 0.25 s is half of
  // the 0.5 s fade-in, hence alpha 0.5.
  ASSERT_TRUE(b->start(0.5f, 0.2f, 0.5f));
  frames(1, 0.25f);
  EXPECT_NEAR(img->alpha(), 0.5f, 1e-5f);
  // At time scale 0 the five frames add no time, so the fade-in is still waiting for its second
  // quarter second afterwards.
  app_.set_time_scale(0.0f);
  frames(5, 0.25f);
  EXPECT_EQ(b->get_state(), canvas_bright::state::SHOW);
  app_.set_time_scale(1.0f);
  frames(1, 0.25f);
  EXPECT_EQ(b->get_state(), canvas_bright::state::DELAY);
  frames(1, 0.25f);
  EXPECT_EQ(b->get_state(), canvas_bright::state::HIDE);
  frames(1, 0.25f);
  // The 0.25 s frame overran the 0.2 s hold by 0.05 s, and that rest is not carried over: the
  // fade-out has run 0.25 of 0.5 s, giving 0.5 and not 0.4.
  EXPECT_NEAR(img->alpha(), 0.5f, 1e-5f);
  frames(1, 0.25f);
  EXPECT_EQ(b->get_state(), canvas_bright::state::NONE);
  EXPECT_FALSE(img->game_obj().active_self());
  obj->destroy();
}

}  // namespace
