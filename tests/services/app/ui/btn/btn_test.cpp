// Buttons: the hold-repeat rhythm on the unscaled clock, its release rules and hint, and the
// plain button's values stored before it initialises.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/finger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/loader/atlas_info_mgr.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/app/ui/btn/btn_buy.h"
#include "src/services/app/ui/btn/btn_buy_brief.h"
#include "src/services/app/ui/btn/btn_buy_continuity.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/services/app/ui/btn/btn_continuity.h"
#include "src/services/app/ui/btn/btn_type2.h"
#include "src/services/app/ui/btn/btn_type4.h"
#include "src/framework/widget/btn_setting.h"
#include "src/framework/widget/continuity_help.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/app_fixture.h"

namespace {

// Gives each test a canvas with a raycaster, so that the finger helpers can reach the buttons made
// on it. Input state and the scrolling flag are global and are put back for the next test.
class btn_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    engine::input::reset();
    canvas_ = engine::game_object::create("canvas");
    canvas_->add_component<engine::ui::canvas>();
    canvas_->add_component<engine::ui::graphic_raycaster>();
  }
  void TearDown() override {
    // An assertion can leave a test while scrolling is still set, and the flag would then release
    // the holds of the next test.
    game_info_mgr::instance().set_is_scrolling(false);
    app_fixture::TearDown();
    engine::input::reset();
  }

  // Makes a button of 200 by 80 in the middle of the canvas. Pass active as false when a component
  // has to receive widgets or values before it initialises.
  engine::game_object* make_button(const char* name, bool active = true) {
    auto* obj = engine::game_object::create(name, canvas_);
    // Comes before the components are added, since an object switched off later would already have
    // initialised them.
    obj->set_active(active);
    auto& rt = engine::ui::rect_transform::of(*obj);
    rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.set_size_delta({200.0f, 80.0f});
    obj->add_component<engine::ui::image>();
    obj->add_component<engine::ui::button>();
    return obj;
  }

  struct hold_rig {
    engine::game_object* obj;
    btn_continuity* btn;
    continuity_help* help;
    std::vector<std::int64_t> touches;  // frame numbers
  };
  // A hold button with its hint bubble; records the frame of every touch.
  void make_hold(hold_rig& out) {
    out.obj = make_button("hold");
    auto* help_obj = engine::game_object::create("help", out.obj);
    out.help = help_obj->add_component<continuity_help>();
    // The object is off while the hold button is added and given its hint, so the button
    // initialises with the hint already known.
    out.obj->set_active(false);
    out.btn = out.obj->add_component<btn_continuity>();
    out.btn->set_continuity_help(out.help);
    out.obj->set_active(true);
    // onTouch writes through this pointer, so it is set before the listener is added. The rig is a
    // local of the test, and the pointer is good only while that test runs.
    hold_ = &out;
    out.btn->event_touch.add(this, &btn_test::onTouch);
  }

 public:
  // Stores frame numbers instead of times, so the gaps between touches can be compared as whole
  // frames.
  void onTouch() { hold_->touches.push_back(app_->frame_count()); }

 protected:
  engine::game_object* canvas_ = nullptr;
  hold_rig* hold_ = nullptr;
};

TEST_F(btn_test, holding_repeats_after_point_two_then_point_one_then_every_frame) {
  hold_rig h;
  make_hold(h);
  frames(1);
  // The press itself gives the first touch, so this is the frame number the first entry must
  // carry.
  const std::int64_t pressed_at = app_->frame_count();
  ASSERT_TRUE(engine::ui::press(h.obj));
  EXPECT_TRUE(game_info_mgr::instance().is_touch_continuity_ing());
  frames(21);  // 0.35 s at 60 frames a second
  // At 60 frames a second 0.2 s are 12 frames and 0.1 s are 6. Touches fall at about 0, 12 and 18,
  // then at 19, 20 and 21, roughly six in all; asking for four leaves room for rounding.
  ASSERT_GE(h.touches.size(), 4u);
  EXPECT_EQ(h.touches[0], pressed_at);
  // 0.2 s of held time: the twelfth frame's clock, give or take the float sum.
  EXPECT_NEAR(static_cast<double>(h.touches[1] - pressed_at), 12.0, 1.0);
  EXPECT_NEAR(static_cast<double>(h.touches[2] - h.touches[1]), 6.0, 1.0);
  // From the fourth touch on, neighbours are exactly one frame apart, with no tolerance, because
  // no wait is left to add up.
  for (std::size_t i = 3; i < h.touches.size(); ++i) EXPECT_EQ(h.touches[i] - h.touches[i - 1], 1);
  // The counting rule gives more than the three touches a 0.35 s hold is sometimes said to give.
  EXPECT_GT(h.touches.size(), 3u);
  const std::size_t at_035 = h.touches.size();
  frames(39);  // to 1 s: every frame now
  // 21 and 39 frames make 60, which is one second. Each of the 39 adds exactly one touch.
  EXPECT_EQ(h.touches.size(), at_035 + 39);
  EXPECT_TRUE(h.help->game_obj().active_self());

  engine::ui::release();
  EXPECT_EQ(h.btn->state(), mouse_state::state::UP);
  EXPECT_FALSE(game_info_mgr::instance().is_touch_continuity_ing());
  const std::size_t released = h.touches.size();
  frames(30);
  EXPECT_EQ(h.touches.size(), released);
  EXPECT_TRUE(h.help->game_obj().active_self());  // the hint stays 1 s after the last touch
  // With the 30 frames before, 65 have passed since the release, about 1.08 s, so the hint has
  // just gone; after the first 30, or 0.5 s, it was still there.
  frames(35);
  EXPECT_FALSE(h.help->game_obj().active_self());
}

TEST_F(btn_test, the_repeat_counts_real_time_not_game_time) {
  hold_rig h;
  make_hold(h);
  // Game time stops completely. The 30 frames are still 0.5 s of real time, past the 0.2 s and 0.1
  // s waits, so more than three touches must come.
  app_->set_time_scale(0.0f);
  engine::ui::press(h.obj);
  frames(30);
  app_->set_time_scale(1.0f);
  EXPECT_GT(h.touches.size(), 3u);
  engine::ui::release();
}

TEST_F(btn_test, scrolling_releases_a_hold_and_a_new_press_starts_the_rhythm_again) {
  hold_rig h;
  make_hold(h);
  engine::ui::press(h.obj);
  // 20 frames are about 0.33 s, enough to be in the stage of one touch per frame, where a hold
  // that was not released would show at once.
  frames(20);
  game_info_mgr::instance().set_is_scrolling(true);
  // The button needs a frame to notice the scrolling; the finger is still down at this point.
  frames(1);
  EXPECT_EQ(h.btn->state(), mouse_state::state::UP);
  EXPECT_FALSE(game_info_mgr::instance().is_touch_continuity_ing());
  // Counted after the release. The finger stays down for 20 more frames, and the hold must not
  // pick itself up again.
  const std::size_t after = h.touches.size();
  frames(20);
  EXPECT_EQ(h.touches.size(), after);
  game_info_mgr::instance().set_is_scrolling(false);
  engine::ui::release();
  // reset returns whether there was a hold to end, so a button that is already up answers false.
  EXPECT_FALSE(h.btn->reset());  // already up

  h.touches.clear();
  engine::ui::press(h.obj);
  // 8 frames are about 0.13 s, short of the first wait, so only the press itself counts. Had the
  // fast stage carried over, there would be a touch in nearly every frame.
  frames(8);
  EXPECT_EQ(h.touches.size(), 1u);  // back to the 0.2 s first wait
  EXPECT_TRUE(h.btn->reset());      // a refused action stops the repeats
  // The finger is still down and the hold would now be 28 frames old, well past the first wait, so
  // the count of 1 shows that reset has ended it.
  frames(20);
  EXPECT_EQ(h.touches.size(), 1u);
  engine::ui::release();
}

TEST_F(btn_test, values_written_before_the_first_activation_apply_when_it_initialises) {
  // Made inactive, so the setters below run on a button that has not initialised and can only
  // store their values.
  auto* obj = make_button("common", false);
  auto* label = engine::game_object::create("Text", obj);
  auto* txt = label->add_component<engine::ui::text>();
  auto* btn = obj->add_component<btn_common>();
  btn->set_text("Buy");
  btn->set_alpha(0.5f);
  btn->set_alpha(-1.0f);  // ignored
  btn->set_interactable(false);
  btn->set_text_color(engine::color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(btn->did_init());
  // The stored text has not reached the label yet; activation is what writes it.
  EXPECT_EQ(txt->get_text(), "");
  obj->set_active(true);
  EXPECT_TRUE(btn->did_init());
  EXPECT_EQ(txt->get_text(), "Buy");
  // Alpha is still 0.5: the negative value was dropped and did not overwrite the stored one.
  EXPECT_FLOAT_EQ(obj->get_component<engine::ui::image>()->get_color().a, 0.5f);
  EXPECT_FALSE(obj->get_component<engine::ui::button>()->interactable());
  EXPECT_EQ(btn->text_color().g, 0.0f);
  btn->set_text("Sell");  // after init: at once
  EXPECT_EQ(btn->text(), "Sell");

  int clicks = 0;
  struct counter {
    int* n;
    void onClick() { ++*n; }
  } c{&clicks};
  btn->event_click.add(&c, &counter::onClick);
  // Takes back the disabled state stored before activation, so the tap below meets an enabled
  // button.
  btn->set_interactable(true);
  // The engine button's click is passed on to onClick by hand, which raises event_click. A count
  // of exactly one shows that the tap arrives once, with no second route.
  btn->btn()->on_click().add([btn] { btn->onClick(); });
  engine::ui::click(obj);
  EXPECT_EQ(clicks, 1);
}

TEST_F(btn_test, the_setting_button_writes_its_state_colours) {
  auto* obj = make_button("setting", false);
  auto* setting = obj->add_component<btn_setting>();
  obj->set_active(true);
  // Activation has already written the colours into the engine button, without a call to
  // reset_setting.
  const auto& colors = obj->get_component<engine::ui::button>()->colors();
  EXPECT_FLOAT_EQ(colors.pressed_color.r, 0.5f);
  EXPECT_FLOAT_EQ(colors.disabled_color.a, 0.5f);
  // Changing the field is not enough by itself; reset_setting is called to carry it into the
  // engine button, where green then reads 0.2.
  setting->pressed_color_ = engine::color(0.1f, 0.2f, 0.3f, 1.0f);
  EXPECT_TRUE(setting->reset_setting());
  EXPECT_FLOAT_EQ(obj->get_component<engine::ui::button>()->colors().pressed_color.g, 0.2f);
}

}  // namespace

// --- cost buttons ---

namespace {

constexpr auto STAR_STONE = ns_goods::goods_enum::goods_type::STAR_STONE;

// The cost buttons read the player's wallet, which each test fills as it needs.
class cost_btn_test : public btn_test {
 protected:
  // The wallet is a singleton, so it is emptied before and after each test; a test that sets no
  // amount starts with nothing owned.
  void SetUp() override {
    btn_test::SetUp();
    ns_user::user_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_user::user_info_mgr::instance().init();
    // Only the reward test fills the equipment table, but clearing it here also covers a run that
    // stops half way.
    ns_equipment::local_data::instance().dispose();
    btn_test::TearDown();
  }
  static void own(std::int64_t in_value) { ns_user::user_info_mgr::instance().set_goods(STAR_STONE, in_value, "test"); }
  // Builds a cost button of type T with its text and icon as children. The widgets are handed over
  // while the object is inactive, so T finds them when it initialises on activation.
  template <class T>
  T* make_cost(const char* name) {
    auto* obj = make_button(name, false);
    auto* cost_obj = engine::game_object::create("txt_cost", obj);
    auto* txt = cost_obj->add_component<engine::ui::text>();
    auto* icon = engine::game_object::create("img_cost", obj)->add_component<engine::ui::image>();
    auto* b = obj->template add_component<T>();
    // Buttons derived from btn_buy_abstract also take the background image, the others only icon
    // and text. The choice is made at compile time because each type has to compile with its own
    // set of arguments only.
    if constexpr (std::is_base_of_v<btn_buy_abstract, T>) {
      b->set_widgets(obj->get_component<engine::ui::image>(), icon, txt);
    } else {
      b->set_widgets(icon, txt);
    }
    obj->set_active(true);
    return b;
  }
};

TEST_F(cost_btn_test, owned_over_cost_is_red_when_short_and_the_cost_never_has_separators) {
  auto* b = make_cost<btn_buy_brief>("buy");
  struct row {
    std::int64_t owned;
    const char* text;
  };
  // 900 of 1500 is short and turns red. 2000 is enough and is grouped as 2,000, while the cost
  // beside it stays 1500. Owning exactly 1500 also counts as enough.
  for (const row& r : {row{900, "<color=#FF0000>900</color>/1500"}, row{2000, "2,000/1500"}, row{1500, "1,500/1500"}}) {
    own(r.owned);
    EXPECT_TRUE(b->set_info(STAR_STONE, std::int64_t{1500}, true));
    EXPECT_EQ(b->txt_cost()->get_text(), r.text) << r.owned;
  }
  // Without the owned amount the cost stands alone, and in this form it does get its separator.
  EXPECT_TRUE(b->set_info(STAR_STONE, std::int64_t{1500}, false));
  EXPECT_EQ(b->txt_cost()->get_text(), "1,500");
  // A negative cost is refused before anything is written, so the text from the call above stays.
  EXPECT_FALSE(b->set_info(STAR_STONE, std::int64_t{-1}, false));
  EXPECT_EQ(b->txt_cost()->get_text(), "1,500");
}

TEST_F(cost_btn_test, a_zero_big_cost_is_refused_by_the_cost_button_and_shown_by_the_hold_button) {
  auto* b = make_cost<btn_buy_brief>("buy");
  // A big number made without a value is zero.
  lib_infinity_number::infinity_number zero;
  lib_infinity_number::infinity_number cost(std::int64_t{5000});
  EXPECT_TRUE(b->set_info(STAR_STONE, &cost, false));
  // Kept to show that the refused calls below leave the text as it was.
  const std::string before = b->txt_cost()->get_text();
  EXPECT_FALSE(before.empty());
  // This button takes neither a zero cost nor a missing one when the cost is a big number.
  EXPECT_FALSE(b->set_info(STAR_STONE, &zero, false));
  EXPECT_FALSE(b->set_info(STAR_STONE, nullptr, false));
  EXPECT_EQ(b->txt_cost()->get_text(), before);

  // Owned big amounts: nothing held reads as zero, which is short.
  EXPECT_TRUE(b->set_info(STAR_STONE, &cost, true));
  EXPECT_EQ(b->txt_cost()->get_text(), "<color=#FF0000>" + zero.ToString() + "</color>/" + cost.ToString());

  auto* hold = make_cost<btn_buy_continuity>("hold");
  // The hold button differs here: zero is a valid cost and is shown, and only a missing number is
  // refused.
  EXPECT_TRUE(hold->set_info(STAR_STONE, &zero, false));
  EXPECT_EQ(hold->txt_cost()->get_text(), zero.ToString());
  EXPECT_FALSE(hold->set_info(STAR_STONE, nullptr, false));
}

TEST_F(cost_btn_test, a_reward_cost_shows_its_picture_and_turns_red_when_the_owned_value_falls_short) {
  // Weapon 3 draws as "weapon-0"; star stones as their goods icon.
  ns_equipment::local_data::instance().add_data(
      3, std::make_shared<ns_equipment::equipment_data>(ns_equipment::equipment_data{
             3, "", "", ns_equipment::equipment_enum::type::WEAPON, ns_equipment::equipment_enum::grade::E, 1, 0}));
  for (auto [type, name] : {std::pair{ns_atlas::atlas_enum::type::EQUIPMENT1_PIC, "weapon-0"},
                            std::pair{ns_atlas::atlas_enum::type::COMMON, "goods-star_stone"}}) {
    const auto& reg = ns_atlas::atlas_info_mgr::instance();
    // The path is put together from the registry's own entries, so that the load on the next line
    // finds the atlas. Each one holds just the single sprite that the checks look for.
    engine::sprites::add_atlas("atlas/" + reg.get_path(type) + "/" + reg.get_filename(type), {engine::sprite(name)});
    ns_atlas::atlas_mgr::instance().load(type);
  }
  using rtype = ns_reward::reward_enum::type;
  auto* b = make_cost<btn_buy_brief>("buy");
  own(2000);
  const ns_reward::reward_data stones(rtype::GOODS, static_cast<int>(STAR_STONE), std::int64_t{1500});
  // A reward sets picture, number and colour in one call. The wallet holds 2000 against a cost of
  // 1500, so the number stays white.
  EXPECT_TRUE(b->set_info(&stones));
  EXPECT_EQ(b->img_cost()->get_sprite()->name(), "goods-star_stone");
  EXPECT_EQ(b->txt_cost()->get_text(), "1,500");
  EXPECT_EQ(b->txt_cost()->get_color(), engine::color(1, 1, 1, 1));
  own(900);
  EXPECT_TRUE(b->set_info(&stones));
  // With 900 owned the whole text changes colour. The owned-over-cost form instead marks only the
  // owned part in red, inside the text itself.
  EXPECT_EQ(b->txt_cost()->get_color(), engine::color(1, 0, 0, 1));
  const ns_reward::reward_data weapon(rtype::EQUIPMENT, 3, std::int64_t{1});
  EXPECT_TRUE(b->set_info(&weapon));  // no owned value for equipment: short
  EXPECT_EQ(b->img_cost()->get_sprite()->name(), "weapon-0");
  EXPECT_EQ(b->txt_cost()->get_color(), engine::color(1, 0, 0, 1));
  // The cast gives the null its type, so it is the reward form of set_info that is called and has
  // to refuse it.
  EXPECT_FALSE(b->set_info(static_cast<const ns_reward::reward_data*>(nullptr)));

  // The icon-and-number button sizes goods icons to 37 and other pictures to 50.
  auto* obj = make_button("type2", false);
  auto* icon = engine::game_object::create("img", obj)->add_component<engine::ui::image>();
  auto* num = engine::game_object::create("txt", obj)->add_component<engine::ui::text>();
  auto* t2 = obj->add_component<btn_type2>();
  t2->set_widgets(icon, num);
  obj->set_active(true);
  // Both rewards go through the same button in turn. The size going from 37 to 50 shows that it is
  // set again on each call and not kept from the first picture.
  const struct {
    const ns_reward::reward_data* reward;
    const char* sprite;
    float size;
    const char* number;
  } cases[] = {{&stones, "goods-star_stone", 37.0f, "1,500"}, {&weapon, "weapon-0", 50.0f, "1"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(t2->set_info(c.reward));
    EXPECT_EQ(icon->get_sprite()->name(), c.sprite);
    EXPECT_FLOAT_EQ(engine::ui::rect_transform::of(icon->game_obj()).size_delta().x, c.size);
    EXPECT_EQ(num->get_text(), c.number);
  }
}

TEST_F(cost_btn_test, a_dimmed_cost_button_still_takes_the_tap) {
  auto* b = make_cost<btn_buy_brief>("buy");
  int taps = 0;
  // Listens on the engine button itself, so the count shows whether the tap gets through while the
  // cost button is dimmed.
  b->game_obj().get_component<engine::ui::button>()->on_click().add([&taps] { ++taps; });
  // Here not interactable means dimmed only: image and text drop to alpha 0.4, while the engine
  // button keeps taking clicks. Code that handles the tap has to check interactable itself if a
  // dimmed button should do nothing.
  b->set_interactable(false);
  EXPECT_FALSE(b->interactable());
  EXPECT_FLOAT_EQ(b->game_obj().get_component<engine::ui::image>()->get_color().a, 0.4f);
  EXPECT_FLOAT_EQ(b->txt_cost()->get_color().a, 0.4f);
  engine::ui::click(&b->game_obj());
  EXPECT_EQ(taps, 1);
}

TEST_F(cost_btn_test, owned_over_needed_counts_show_a_negative_owned_count_as_zero) {
  auto* obj = make_button("type4", false);
  auto* txt = engine::game_object::create("txt_cost", obj)->add_component<engine::ui::text>();
  auto* b = obj->add_component<btn_type4>();
  // Only the text is handed over; the counts have to work without the other two widgets.
  b->set_widgets(nullptr, nullptr, txt);
  obj->set_active(true);
  // -3 is raised to 0 for display, and 0 of 5 is short, so the owned part is red.
  EXPECT_TRUE(b->set_count(-3, 5));
  EXPECT_EQ(txt->get_text(), "<color=#FF0000>0</color>/5");
  EXPECT_TRUE(b->set_count(1200, 1000));
  // 1200 covers 1000, so there is no colour. Both sides are grouped here, unlike the
  // owned-over-cost text of btn_buy_brief, which leaves the cost plain.
  EXPECT_EQ(txt->get_text(), "1,200/1,000");
}

}  // namespace
