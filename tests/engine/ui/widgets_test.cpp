/*
 * Drives toggles, sliders, input fields, dropdowns and scroll views much as a player would,
 * through the finger helpers, and checks both the widgets' state and what their listeners heard.
 * The fixture gives a 1000 by 500 screen and places boxes by their bottom-left corner, so finger
 * positions can be read off the box coordinates. Behaviour that takes time, such as the return
 * key, springing back and a flick, needs the app stepped between the input and the check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/finger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::UiTest;

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOnAndItsLastCannotBeClickedOff) {
  auto* c = make_canvas("c");
  auto* group = c->add_component<toggle_group>();
  std::vector<std::string> heard;
  std::vector<toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    auto* go = make_box(c, "tab" + std::to_string(i), static_cast<float>(i) * 110, 0, 100, 50);
    auto* check = make_box(go, "check", 0, 0, 10, 10)->get_component<image>();
    auto* t = go->add_component<toggle>();
    t->set_check_graphic(check);
    t->set_group(group);
    t->on_value_changed().add([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    tabs.push_back(t);
  }
  ui::click(&tabs[0]->game_obj());
  ui::click(&tabs[2]->game_obj());
  // Order matters: the tab being replaced reports off before the new one reports on.
  EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
  EXPECT_FLOAT_EQ(tabs[0]->check_graphic()->alpha(), 0.0f);
  ui::click(&tabs[2]->game_obj());  // the last one on stays on
  EXPECT_TRUE(tabs[2]->is_on());
  group->set_allow_switch_off(true);
  ui::click(&tabs[2]->game_obj());
  EXPECT_FALSE(group->any_toggles_on());
  // The quiet setter adds nothing, so the last entry heard is still the 2- from the click before.
  tabs[1]->set_is_on_without_notify(true);
  EXPECT_EQ(heard.back(), "2-");
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsTheFinger) {
  auto* c = make_canvas("c");
  auto* go = make_box(c, "slider", 100, 0, 200, 20);
  auto* s = go->add_component<slider>();
  // The fill has no size of its own; it is stretched by its anchors, which the slider moves. Value
  // 8 of 10 puts the right anchor at 0.8.
  auto* fill = make_box(go, "fill", 0, 0, 0, 0);
  s->set_fill_rect(&rect_transform::of(*fill));
  s->set_range(0, 10);
  std::vector<float> heard;
  s->on_value_changed().add([&heard](float v) { heard.push_back(v); });
  // 15 lies outside 0 to 10, so the listener hears the clamped 10 and not the value asked for.
  s->set_value(15);
  EXPECT_FLOAT_EQ(s->value(), 10.0f);
  s->set_whole_numbers(true);
  // The slider spans x 100 to 300, so 150 is (150 - 100) / 200 = 0.25 of the range, or 2.5.
  ui::press_at({150, 10});  // a quarter along
  EXPECT_FLOAT_EQ(s->value(), 3.0f);  // 2.5 rounds half away from zero
  // The finger is now at 0.75 of the range: 7.5, rounded to 8.
  ui::move_to({250, 10});
  ui::release();
  EXPECT_FLOAT_EQ(s->value(), 8.0f);
  EXPECT_EQ(heard, (std::vector<float>{10.0f, 3.0f, 8.0f}));
  EXPECT_FLOAT_EQ(rect_transform::of(*fill).anchor_max().x, 0.8f);
  // NaN compares false with both ends of a range, so a plain clamp would let it through; the old
  // value has to stay.
  s->set_value(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(s->value(), 8.0f);
}

TEST_F(WidgetsTest, InputFieldFiltersLimitsInUtf16UnitsAndEndsOnSubmit) {
  auto* c = make_canvas("c");
  auto* go = make_box(c, "field", 0, 0, 300, 40);
  auto* shown = make_box(go, "text", 0, 0, 300, 40)->add_component<text>();
  auto* hint = make_box(go, "placeholder", 0, 0, 300, 40)->get_component<image>();
  auto* f = go->add_component<input_field>();
  f->set_text_component(shown);
  f->set_placeholder(hint);
  f->set_character_limit(4);
  std::vector<std::string> ended;
  f->on_end_edit().add([&ended](const std::string& s) { ended.push_back(s); });
  EXPECT_FALSE(f->append("ab"));  // not focused yet
  ui::click(go);
  EXPECT_TRUE(f->is_focused());
  // The limit of 4 counts UTF-16 units: 1 for the syllable, 1 for b and 2 for the emoji, so c and
  // d are dropped although the call still returns true. The literals are split because a hex
  // escape would otherwise take the b or c after it as another digit.
  EXPECT_TRUE(ui::type_text(go, "\xEA\xB0\x80" "b\xF0\x9F\x98\x80" "cd"));  // 가 b 😀(2 units) c d
  EXPECT_EQ(f->get_text(), "\xEA\xB0\x80" "b\xF0\x9F\x98\x80");
  EXPECT_EQ(input_field::utf16_length(f->get_text()), 4);
  EXPECT_EQ(shown->get_text(), f->get_text());
  EXPECT_FALSE(hint->enabled());
  f->backspace();  // removes the whole emoji, not half of it
  EXPECT_EQ(f->get_text(), "\xEA\xB0\x80" "b");
  f->submit();
  EXPECT_EQ(ended, (std::vector<std::string>{"\xEA\xB0\x80" "b"}));
  EXPECT_FALSE(f->is_focused());

  f->set_character_limit(0);
  f->set_text("");
  EXPECT_TRUE(hint->enabled());
  f->set_content_type(content_type::integer_number);
  // Submitting took the focus away, and append is refused without it, so the field is activated
  // again.
  f->activate();
  // A minus sign counts only at the front; the letter, the second minus and the point are dropped.
  f->append("-1a2-.3");
  EXPECT_EQ(f->get_text(), "-123");
  // Changing the type redraws the shown text at once, with one star for each of the four
  // characters.
  f->set_content_type(content_type::password);
  EXPECT_EQ(shown->get_text(), "****");
  f->set_interactable(false);
  EXPECT_FALSE(f->append("9"));
}

TEST_F(WidgetsTest, FocusedFieldTakesKeyboardTextAndEndsOnReturnOrAPressElsewhere) {
  auto* c = make_canvas("c");
  auto* go = make_box(c, "field", 0, 0, 300, 40);
  auto* f = go->add_component<input_field>();
  make_box(c, "elsewhere", 400, 0, 100, 40);
  std::vector<std::string> ended;
  f->on_end_edit().add([&ended](const std::string& s) { ended.push_back(s); });
  auto& es = ensure_event_system();
  EXPECT_FALSE(es.process_text("x"));  // nothing focused
  ui::click(go);
  EXPECT_TRUE(es.process_text("hi"));
  ui::key_up(key::enter);
  a.step();
  EXPECT_EQ(ended, (std::vector<std::string>{"hi"}));
  // Clicking again focuses the field with hi still in it. The press on the other box ends that
  // edit, so hi is heard a second time although the text did not change.
  ui::click(go);
  ui::click_at({450, 20});
  EXPECT_EQ(ended, (std::vector<std::string>{"hi", "hi"}));
  EXPECT_FALSE(f->is_focused());
}

TEST_F(WidgetsTest, DropdownValueStaysOnAnOptionAndTheCaptionFollows) {
  auto* c = make_canvas("c");
  auto* go = make_box(c, "dd", 0, 0, 200, 40);
  auto* caption = make_box(go, "label", 0, 0, 200, 40)->add_component<text>();
  auto* d = go->add_component<dropdown>();
  d->set_caption_text(caption);
  d->add_options(std::vector<std::string>{"English", "Korean"});
  EXPECT_EQ(caption->get_text(), "English");
  std::vector<int> heard;
  d->on_value_changed().add([&heard](int v) { heard.push_back(v); });
  EXPECT_FALSE(d->select(1));  // closed
  ui::click(go);
  EXPECT_TRUE(d->is_expanded());
  EXPECT_TRUE(d->select(1));
  EXPECT_FALSE(d->is_expanded());
  EXPECT_EQ(caption->get_text(), "Korean");
  // Index 9 is past the two options, so the value stays on the last one; nothing changed, and the
  // listener is not called.
  d->set_value(9);
  EXPECT_EQ(d->value(), 1);
  d->clear_options();
  EXPECT_EQ(d->value(), 0);
  EXPECT_EQ(caption->get_text(), "");
  EXPECT_EQ(heard, (std::vector<int>{1}));  // clearing resets quietly
}

TEST_F(WidgetsTest, ScrollViewClampsWheelsAndSetsItsNormalizedPosition) {
  auto* c = make_canvas("c");
  auto* view = make_box(c, "view", 0, 0, 400, 400);
  auto* sr = view->add_component<scroll_rect>();
  auto* content = make_box(view, "content", 0, 0, 400, 1000);
  auto& crt = rect_transform::of(*content);
  crt.set_anchors({0, 1}, {0, 1});
  crt.set_pivot({0, 1});
  // Set after the anchors and pivot because the position is measured from them. With both at the
  // top left, y is the distance scrolled: 0 at the top, 1000 - 400 = 600 at the bottom.
  crt.set_anchored_position({0, 0});  // top edges aligned: showing the top
  sr->set_content(&crt);
  sr->set_horizontal(false);
  sr->set_movement_type(movement_type::clamped);
  EXPECT_FLOAT_EQ(sr->vertical_normalized_position(), 1.0f);
  ui::scroll(view, 1000.0f);  // far past the top: clamped
  EXPECT_FLOAT_EQ(crt.anchored_position().y, 0.0f);
  ui::scroll(view, -100.0f);
  EXPECT_FLOAT_EQ(crt.anchored_position().y, 100.0f);
  sr->set_vertical_normalized_position(0.0f);  // the bottom
  EXPECT_FLOAT_EQ(crt.anchored_position().y, 600.0f);
  EXPECT_NEAR(sr->vertical_normalized_position(), 0.0f, 1e-5f);
  // Elastic: dragged past the end it overshoots, then springs back over the next frames.
  sr->set_movement_type(movement_type::elastic);
  // Starting at 600, a content that followed the finger exactly would reach 800; the elastic
  // resistance keeps it short of that.
  ui::drag(content, {0, 200});
  EXPECT_GT(crt.anchored_position().y, 600.0f);
  EXPECT_LT(crt.anchored_position().y, 800.0f);
  a.run_frames(30);
  EXPECT_NEAR(crt.anchored_position().y, 600.0f, 0.5f);
}

TEST_F(WidgetsTest, ScrollViewKeepsAFlickMovingThenStopsInsideItsBounds) {
  auto* c = make_canvas("c");
  auto* view = make_box(c, "view", 0, 0, 400, 400);
  auto* sr = view->add_component<scroll_rect>();
  // With a bottom-left pivot, y runs from 400 - 2000 = -1600 at the top to 0 at the bottom.
  auto* content = make_box(view, "content", 0, -1600, 400, 2000);  // top edges aligned
  auto& crt = rect_transform::of(*content);
  sr->set_content(&crt);
  sr->set_horizontal(false);
  sr->set_movement_type(movement_type::clamped);
  a.step();  // the scroll view starts
  ui::press_at({200, 100});
  // Moving 20 units in each of five frames gives the scroll view a speed to carry on with after
  // the release.
  for (int i = 1; i <= 5; ++i) {
    ui::move_to({200, 100.0f + 20.0f * static_cast<float>(i)});
    a.step();
  }
  ui::release();
  const float released_at = crt.anchored_position().y;
  EXPECT_GT(sr->velocity().y, 100.0f);
  a.step();
  EXPECT_GT(crt.anchored_position().y, released_at);  // still moving after the finger left
  a.run_frames(600);
  EXPECT_EQ(sr->velocity(), vec2(0, 0));
  EXPECT_LE(crt.anchored_position().y, 0.0f);  // never past the bottom of the content
  // Ten more frames must leave the position exactly equal, so the content has truly stopped and is
  // not creeping.
  const float rest = crt.anchored_position().y;
  a.run_frames(10);
  EXPECT_EQ(crt.anchored_position().y, rest);
}

}  // namespace
