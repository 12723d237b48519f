#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "src/services/app/shell/orientation_checker.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/widget/position_resizer.h"
#include "src/framework/widget/safe_area_mgr.h"
#include "src/services/app/shell/touch_checker_ui.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "tests/services/app/ui_widget_fixture.h"

namespace {

using engine::screen_orientation;

class safe_area_test : public ui_widget_fixture {
 protected:
  void TearDown() override {
    lib_safe_area::safe_area_mgr::instance().event_refresh.clear();
    ui_widget_fixture::TearDown();
    lib_safe_area::safe_area_mgr::instance().reset();
  }
};

TEST_F(safe_area_test, a_top_element_moves_down_by_the_top_inset_in_canvas_units) {
  // A notch of 40 pixels at the top, a home bar of 20 at the bottom, and a canvas drawn at twice
  // its reference size.
  engine::screen::set_orientation(screen_orientation::portrait);
  engine::screen::set_safe_area(engine::rect(0, 20, 1000, 440));
  lib_safe_area::safe_area_mgr::instance().reset();
  EXPECT_FLOAT_EQ(lib_safe_area::safe_area_mgr::instance().offset_y(), -20);
  EXPECT_FLOAT_EQ(lib_safe_area::safe_area_mgr::instance().offset_top(), 40);

  auto* canvas = make_canvas("canvas", "ui_top");
  auto* scaler = canvas->add_component<engine::ui::canvas_scaler>();
  scaler->set_ui_scale_mode(engine::ui::scale_mode::constant_pixel_size);
  scaler->set_scale_factor(2.0f);
  auto* bar = make_box(canvas, "bar", 0, 300, 100, 50, false);
  bar->set_active(false);
  auto* resizer = bar->add_component<lib_safe_area::position_resizer>();
  resizer->set_dir(lib_safe_area::position_resizer::dir::TOP);
  bar->set_active(true);
  auto& rt = engine::ui::rect_transform::of(*bar);
  EXPECT_EQ(rt.anchored_position(), (engine::vec2{0, 280}));

  // Upside down: back to the laid-out place; landscape is no orientation for a TOP bar's shift.
  lib_safe_area::safe_area_mgr::instance().dispatch_refresh(screen_orientation::portrait_upside_down);
  EXPECT_EQ(rt.anchored_position(), (engine::vec2{0, 300}));
  EXPECT_FALSE(resizer->refresh(screen_orientation::unknown));
  EXPECT_EQ(rt.anchored_position(), (engine::vec2{0, 300}));
}

TEST_F(safe_area_test, left_and_right_edges_follow_the_landscape_side) {
  engine::screen::set_safe_area(engine::rect(30, 0, 940, 500));
  lib_safe_area::safe_area_mgr::instance().reset();
  auto* canvas = make_canvas("canvas", "ui_top");
  auto* left = make_box(canvas, "left", 10, 10, 10, 10, false);
  auto* right = make_box(canvas, "right", 900, 10, 10, 10, false);
  auto* l = left->add_component<lib_safe_area::position_resizer>();
  auto* r = right->add_component<lib_safe_area::position_resizer>();
  r->set_dir(lib_safe_area::position_resizer::dir::RIGHT);
  const struct {
    screen_orientation o;
    float left_x, right_x;
  } cases[] = {{screen_orientation::landscape_left, 40, 900},
               {screen_orientation::landscape_right, 10, 870},
               {screen_orientation::portrait, 10, 900}};
  for (const auto& c : cases) {
    l->refresh(c.o);
    r->refresh(c.o);
    EXPECT_FLOAT_EQ(engine::ui::rect_transform::of(*left).anchored_position().x, c.left_x);
    EXPECT_FLOAT_EQ(engine::ui::rect_transform::of(*right).anchored_position().x, c.right_x);
  }
}

TEST_F(safe_area_test, the_checker_accepts_turns_within_its_family_once_a_second) {
  std::vector<screen_orientation> heard;
  struct listener {
    std::vector<screen_orientation>* out;
    void on(screen_orientation o) { out->push_back(o); }
  } l{&heard};
  lib_safe_area::safe_area_mgr::instance().event_refresh.add(&l, &listener::on);
  engine::screen::set_orientation(screen_orientation::portrait);
  auto* obj = engine::game_object::create("checker");
  auto* checker = obj->add_component<lib_safe_area::orientation_checker>();
  frames(2);
  engine::screen::set_orientation(screen_orientation::landscape_left);
  app_.run_seconds(1.2);
  EXPECT_TRUE(heard.empty());
  engine::screen::set_orientation(screen_orientation::portrait_upside_down);
  app_.run_seconds(1.2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], screen_orientation::portrait_upside_down);
  EXPECT_EQ(checker->current_orientation(), screen_orientation::portrait_upside_down);
  EXPECT_TRUE(obj->survives_scene_load());

  // A default outside the four orientations accepts none.
  checker->set_default_orientation(screen_orientation::auto_rotation);
  engine::screen::set_orientation(screen_orientation::portrait);
  EXPECT_FALSE(checker->check_orientation());
}

class test_popup : public ns_popup::popup {
 public:
  bool set_info(const obj_list&) override { return true; }

 protected:
  void init() override {}
};

class ui_hit_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    canvas_ = make_canvas("list_canvas", "ui_top");
    list_ = make_box(canvas_, "list", 100, 100, 400, 300);
    row_ = make_box(list_, "row", 0, 0, 200, 100);
    ns_raycast::ui_raycast_mgr::instance().reset();
  }
  void TearDown() override {
    ns_raycast::ui_raycast_mgr::instance().init();
    ui_widget_fixture::TearDown();
  }
  engine::ui::canvas* list_canvas() { return canvas_->get_component<engine::ui::canvas>(); }

  engine::game_object* canvas_ = nullptr;
  engine::game_object* list_ = nullptr;
  engine::game_object* row_ = nullptr;
};

TEST_F(ui_hit_test, the_source_counts_as_hit_through_its_own_children_only) {
  auto& m = ns_raycast::ui_raycast_mgr::instance();
  engine::vec2 pos{};
  pointer(150, 150, true);  // on the row, a child of the list
  EXPECT_TRUE(m.compute_raycast(list_, list_canvas(), pos));
  EXPECT_EQ(pos, (engine::vec2{150, 150}));
  pointer(400, 350, true);  // on the list alone
  EXPECT_TRUE(m.compute_raycast(list_, list_canvas(), pos));
  pointer(700, 350, true);  // on nothing
  EXPECT_FALSE(m.compute_raycast(list_, list_canvas(), pos));
  // Something else of the same canvas lying above the list takes the pointer.
  make_box(canvas_, "cover", 350, 300, 100, 100);
  pointer(400, 350, true);
  EXPECT_FALSE(m.compute_raycast(list_, list_canvas(), pos));
  EXPECT_FALSE(m.compute_raycast(nullptr, list_canvas(), pos));
}

TEST_F(ui_hit_test, a_popup_on_a_higher_layer_covers_the_list) {
  auto* popup_canvas = make_canvas("popup_canvas", "popup");
  auto* dialog = make_box(popup_canvas, "dialog", 0, 0, 300, 300);
  dialog->add_component<test_popup>();
  auto& m = ns_raycast::ui_raycast_mgr::instance();
  ASSERT_TRUE(m.reset());
  EXPECT_EQ(m.canvas_count(), 2);
  engine::vec2 pos{};
  pointer(150, 150, true);
  EXPECT_TRUE(m.check_collision(list_, list_canvas()));
  EXPECT_FALSE(m.compute_raycast(list_, list_canvas(), pos));
  pointer(400, 350, true);  // beside the popup
  EXPECT_FALSE(m.check_collision(list_, list_canvas()));
  EXPECT_TRUE(m.compute_raycast(list_, list_canvas(), pos));
}

TEST_F(ui_hit_test, canvases_on_unknown_layers_or_without_raycaster_are_left_out) {
  auto* other = engine::game_object::create("plain");
  other->add_component<engine::ui::canvas>()->set_sorting_layer_name("popup");
  auto& m = ns_raycast::ui_raycast_mgr::instance();
  ASSERT_TRUE(m.reset());
  EXPECT_EQ(m.canvas_count(), 1);
  EXPECT_EQ(m.get_canvas_list_index(other->get_component<engine::ui::canvas>()), -1);
  EXPECT_EQ(m.get_raycaster(5), nullptr);
}

class touch_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    auto* cam = engine::game_object::create("camera");
    cam->set_tag("MainCamera");
    cam->add_component<engine::camera>();
    canvas_ = make_canvas("canvas", "ui_top");
    pad_ = make_box(canvas_, "pad", 0, 0, 1000, 500);
  }
  engine::game_object* canvas_ = nullptr;
  engine::game_object* pad_ = nullptr;
};

TEST_F(touch_test, a_press_on_the_pad_drags_in_world_units_and_ends_on_release) {
  ns_touch_checker::touch_checker_ui checker(canvas_, pad_, false);
  std::vector<engine::vec2> moves;
  int ends = 0;
  struct listener {
    std::vector<engine::vec2>* moves;
    int* ends;
    void drag(engine::vec2 v) { moves->push_back(v); }
    void end() { ++*ends; }
  } l{&moves, &ends};
  checker.event_drag.add(&l, &listener::drag);
  checker.event_drag_end.add(&l, &listener::end);

  pointer(500, 250, true);
  EXPECT_TRUE(checker.update());
  EXPECT_EQ(checker.state(), mouse_state::state::DOWN);
  const engine::vec2 start = checker.mouse_world_pos();
  pointer(600, 250, true);
  const engine::vec2 moved = checker.mouse_world_pos();
  EXPECT_TRUE(checker.update());
  EXPECT_EQ(checker.state(), mouse_state::state::DRAG);
  EXPECT_TRUE(game_info_mgr::instance().is_scrolling());
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(moves[0].x, moved.x - start.x);
  checker.update();  // no movement: no event
  EXPECT_EQ(moves.size(), 1u);
  pointer(600, 250, false);
  EXPECT_FALSE(checker.update());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(checker.state(), mouse_state::state::UP);
  EXPECT_FALSE(game_info_mgr::instance().is_scrolling());
}

TEST_F(touch_test, a_press_over_a_button_or_a_tiny_move_raises_nothing) {
  ns_touch_checker::touch_checker_ui checker(canvas_, pad_, false);
  int events = 0;
  struct listener {
    int* n;
    void drag(engine::vec2) { ++*n; }
    void end() { ++*n; }
  } l{&events};
  checker.event_drag.add(&l, &listener::drag);
  checker.event_drag_end.add(&l, &listener::end);

  // A tiny move (well under 0.1 world units) and a release.
  pointer(500, 250, true);
  checker.update();
  const engine::vec2 start = checker.mouse_world_pos();
  float px = 500;
  while (checker.mouse_world_pos().x - start.x < 0.05f) {
    px += 0.01f;
    pointer(px, 250, true);
  }
  checker.update();
  EXPECT_EQ(checker.state(), mouse_state::state::DOWN);
  pointer(px, 250, false);
  checker.update();
  EXPECT_EQ(events, 0);

  auto* btn = make_box(pad_, "btn", 400, 200, 200, 100);
  btn->add_component<engine::ui::button>();
  pointer(500, 250, true);
  EXPECT_FALSE(checker.update());
  EXPECT_EQ(checker.state(), mouse_state::state::DOWN_EXCEPTION);
  pointer(900, 250, true);
  checker.update();
  EXPECT_EQ(events, 0);
}

}  // namespace

#include "src/services/app/shell/resource_loader.h"
#include "src/services/app/shell/resource_loader_hook.h"
#include "src/framework/core/factory_abstract.h"

namespace {

class counting_factory : public ns_factory::factory_abstract<int*> {
 public:
  using factory_abstract::factory_abstract;
  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override {
    factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
    dispatch_complete(&made);
  }
  int made = 0;
};

TEST_F(safe_area_test, factories_load_through_the_live_resource_loader) {
  ns_loader::resource_loader_hook::install();
  int delivered = 0;
  counting_factory f([&](int*) { ++delivered; });
  // No loader object yet: nothing starts.
  EXPECT_FALSE(f.make_internal("prefab/bullet", nullptr, true, false));
  engine::templates::add("prefab/bullet", [](engine::game_object&) {});
  engine::game_object::create("loader")->add_component<ns_loader::resource_loader>();
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, true, false));
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(f.make_internal("prefab/gone", nullptr, false, true));
  EXPECT_TRUE(f.is_loading("prefab/gone"));
  frames(3);
  // The loader reports the failure, so the path may be asked for again.
  EXPECT_FALSE(f.is_loading("prefab/gone"));
  EXPECT_TRUE(f.make_internal("prefab/bullet", nullptr, false, true));
  frames(3);
  EXPECT_EQ(delivered, 2);
  ns_factory::factory_loader::hooks() = {};
}

}  // namespace
