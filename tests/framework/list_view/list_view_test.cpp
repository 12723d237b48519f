#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/resources/templates.h"
#include "src/framework/list_view/list_view_controller_ui_h.h"
#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_controller_ui_vh.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_scroller_ui_v.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "tests/services/app/ui_widget_fixture.h"
#include "tests/support/expect_error.h"

namespace {

struct row_data : ListView::ListViewItemInspectorData {
  explicit row_data(int v) : value(v) {}
  int value;
};

class row : public ListView::ListViewItem<row_data> {
 public:
  bool refresh() override {
    ++refreshes;
    return data() != nullptr;
  }
  int refreshes = 0;
};

class v_list : public ListView::ListViewControllerUI_V<row_data, row> {};
class h_list : public ListView::ListViewControllerUI_H<row_data, row> {};
class grid_list : public ListView::ListViewControllerUI_HV<row_data, row> {};
class column_grid_list : public ListView::ListViewControllerUI_VH<row_data, row> {};

class list_view_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    engine::templates::add("prefab/row", [](engine::game_object& root) {
      auto& rt = engine::ui::rect_transform::of(root);
      rt.set_size_delta({row_w_, row_h_});
      root.add_component<engine::ui::image>();
      root.add_component<row>();
    });
    canvas_ = make_canvas("canvas", "ui_top");
  }
  void TearDown() override {
    ns_raycast::ui_raycast_mgr::instance().init();
    ui_widget_fixture::TearDown();
  }

  // A list whose own rectangle (the visible range) is w x h at the canvas's lower left.
  template <class L>
  L* make_list(float w, float h, int rows, float rw = 400, float rh = 100) {
    row_w_ = rw;
    row_h_ = rh;
    auto* obj = make_box(canvas_, "list", 0, 0, w, h);
    obj->set_active(false);
    auto* proto = engine::templates::instantiate("prefab/row", obj);
    auto* list = obj->add_component<L>();
    list->templates.emplace_back(proto);
    obj->set_active(true);
    for (int i = 0; i < rows; ++i) list->AddDataItem(std::make_shared<row_data>(i));
    list->ViewUpdate(true);
    ns_raycast::ui_raycast_mgr::instance().reset();
    return list;
  }
  template <class L>
  std::set<int> live(L* list) {
    std::set<int> out;
    for (const auto& r : *list->items()) {
      if (r && r->data() && r->game_obj().active_self()) out.insert(r->data()->value);
    }
    return out;
  }
  template <class L>
  float row_y(L* list, int index) {
    auto* r = list->GetItemType(index);
    return r ? engine::ui::rect_transform::of(r->game_obj()).anchored_position().y : NAN;
  }

  static inline float row_w_ = 400;
  static inline float row_h_ = 100;
  engine::game_object* canvas_ = nullptr;
};

TEST_F(list_view_test, geometry_of_a_vertical_list_and_the_rows_live_at_an_offset) {
  auto* list = make_list<v_list>(400, 350, 10);
  EXPECT_EQ(list->num_items(), 3);
  EXPECT_FLOAT_EQ(list->min_scroll_offset(), -650);
  EXPECT_TRUE(list->is_scroll_enable());
  EXPECT_EQ(live(list), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(list->templete_name(), "row");
  EXPECT_EQ(list->GetDataType(4)->str_template, "row");

  list->scrollOffset = -250;
  frames(1);
  EXPECT_EQ(list->data_offset(), -3);
  EXPECT_EQ(list->first_index(), 3);
  EXPECT_EQ(list->last_index(), 6);
  EXPECT_EQ(live(list), (std::set<int>{2, 3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(row_y(list, 2), 50);
  EXPECT_FLOAT_EQ(row_y(list, 6), -350);
  EXPECT_EQ(list->GetItemType(0), nullptr);
}

TEST_F(list_view_test, short_lists_do_not_scroll_and_refuse_the_wheel) {
  for (int rows : {0, 3}) {
    auto* list = make_list<v_list>(400, 350, rows);
    EXPECT_FALSE(list->is_scroll_enable()) << rows;
    EXPECT_FLOAT_EQ(list->min_scroll_offset(), 0);
    EXPECT_FALSE(list->scroll_wheel(1));
    list->game_obj().destroy();
  }
  auto* list = make_list<v_list>(400, 350, 4);
  EXPECT_TRUE(list->is_scroll_enable());
  EXPECT_FLOAT_EQ(list->min_scroll_offset(), -50);
  // A wheel step past an end is pulled back to it.
  EXPECT_TRUE(list->scroll_wheel(-10));
  EXPECT_FLOAT_EQ(list->scrollOffset, -50);
}

TEST_F(list_view_test, scrolling_through_recycles_rows_without_making_more) {
  auto* list = make_list<v_list>(400, 350, 200);
  const auto rows_made = [&] { return list->items()->size(); };
  std::size_t most_down = 0;
  for (int step = 0; step <= 20000 / 25; ++step) {  // down by quarter rows, then all the way back
    list->scrollOffset = -static_cast<float>(step) * 25.0f;
    if (list->scrollOffset < list->min_scroll_offset()) break;
    frames(1);
    EXPECT_LE(list->live_count(), 5);
    most_down = std::max(most_down, rows_made());
  }
  for (float off = list->scrollOffset; off <= 0; off += 75) {
    list->scrollOffset = off;
    frames(1);
  }
  // Going down needs one window of rows; going back up at most one more, made while the row
  // leaving at the bottom is still live.
  EXPECT_EQ(most_down, 5u);
  EXPECT_LE(rows_made(), 6u);
  // Every row ever made is still alive: rows are reused, never destroyed.
  for (const auto& r : *list->items()) EXPECT_TRUE(r);
  // Each live row shows the data its position says.
  list->scrollOffset = -1234;
  frames(1);
  for (int i : live(list)) EXPECT_FLOAT_EQ(row_y(list, i), -(-1234.0f + 100.0f * static_cast<float>(i)));
}

TEST_F(list_view_test, momentum_glides_damps_stops_at_the_end_and_survives_a_pause) {
  auto* list = make_list<v_list>(400, 350, 100);
  // Driven by hand here: the pointer's scroller would end the drag on the first frame.
  list->game_obj().get_component<ListView::ListViewScrollerUI_V>()->set_enabled(false);
  list->StartScrolling();
  list->scrollOffset = -100;
  app_.set_time_scale(0.0f);
  frames(2);  // a drag measured in paused frames must not divide by zero
  EXPECT_TRUE(std::isfinite(list->scroll_delta()));
  EXPECT_TRUE(std::isfinite(list->scrollOffset));
  app_.set_time_scale(1.0f);
  list->scrollOffset = -300;
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(list->scroll_delta(), -2000);  // 200 units over 0.1 s
  list->StopScrolling();
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(list->scrollOffset, -500);
  EXPECT_FLOAT_EQ(list->scroll_delta(), -1800);
  frames(20, 0.1f);
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0);
  const float rest = list->scrollOffset;
  frames(3, 0.1f);
  EXPECT_FLOAT_EQ(list->scrollOffset, rest);

  // A flick at full speed is clamped to the largest momentum and stopped by the end.
  list->StartScrolling();
  list->scrollOffset = rest - 5000;
  frames(1, 0.1f);
  EXPECT_FLOAT_EQ(list->scroll_delta(), -10000);
  list->StopScrolling();
  frames(60, 0.1f);
  EXPECT_FLOAT_EQ(list->scrollOffset, list->min_scroll_offset());
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0);
}

TEST_F(list_view_test, a_drag_follows_the_pointer_and_a_release_past_the_start_pulls_back) {
  auto* list = make_list<v_list>(400, 350, 10);
  frames(1);
  pointer(200, 200, true);
  frames(1);
  auto* scroller = list->game_obj().get_component<ListView::ListViewScrollerUI_V>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->state(), mouse_state::state::DOWN);
  pointer(200, 195, true);  // under the 10-unit threshold: nothing moves
  frames(1);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0);
  pointer(200, 160, true);  // pulled down past the start
  frames(1);
  EXPECT_EQ(scroller->state(), mouse_state::state::DRAG);
  EXPECT_TRUE(ListView::ListViewScroller::is_scrolling());
  EXPECT_TRUE(game_info_mgr::instance().is_scrolling());
  EXPECT_FLOAT_EQ(list->scrollOffset, 40);
  pointer(200, 160, false);
  frames(2);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0);
  EXPECT_FLOAT_EQ(list->scroll_delta(), 0);
  EXPECT_FALSE(ListView::ListViewScroller::is_scrolling());

  // Pushed up by 150 units and released inside: the offset follows, momentum goes on.
  pointer(200, 100, true);
  frames(1);
  pointer(200, 250, true);
  frames(1);
  EXPECT_FLOAT_EQ(list->scrollOffset, -150);
  pointer(200, 250, false);
  frames(2);
  EXPECT_LT(list->scrollOffset, -150);
}

TEST_F(list_view_test, presses_that_begin_elsewhere_or_under_a_repeating_button_never_scroll) {
  auto* list = make_list<v_list>(400, 350, 10);
  frames(1);
  pointer(700, 200, true);  // beside the list
  frames(1);
  pointer(200, 200, true);  // slides onto it
  frames(1);
  pointer(200, 300, true);
  frames(1);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0);
  pointer(200, 300, false);
  frames(1);

  game_info_mgr::instance().set_is_touch_continuity_ing(true);
  pointer(200, 100, true);
  frames(1);
  pointer(200, 300, true);
  frames(1);
  EXPECT_FLOAT_EQ(list->scrollOffset, 0);
}

TEST_F(list_view_test, data_items_are_listed_once_and_the_first_item_event_follows_the_window) {
  auto* list = make_list<v_list>(400, 350, 10);
  auto extra = std::make_shared<row_data>(99);
  EXPECT_TRUE(list->AddDataItem(extra));
  EXPECT_FALSE(list->AddDataItem(extra));
  EXPECT_FALSE(list->AddDataItem(nullptr));
  EXPECT_EQ(list->data_count(), 11);
  EXPECT_EQ(list->get_data_index(extra), 10);

  std::vector<std::tuple<int, int, bool>> heard;
  struct listener {
    std::vector<std::tuple<int, int, bool>>* out;
    void on(int f, int l, bool m) { out->emplace_back(f, l, m); }
  } l{&heard};
  list->event_first_item_changed.add(&l, &listener::on);
  list->scrollOffset = -250;
  frames(1);
  list->scrollOffset = 0;
  frames(1);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], std::make_tuple(3, 6, false));
  EXPECT_EQ(heard[1], std::make_tuple(0, 3, true));

  // A refill: every row goes back to its pool, pooled rows refresh too.
  EXPECT_TRUE(list->RecycleAll());
  EXPECT_FALSE(list->RecycleAll());
  EXPECT_EQ(list->live_count(), 0);
  EXPECT_TRUE(live(list).empty());
  EXPECT_TRUE(list->refresh(nullptr));

  auto* bare = make_box(canvas_, "bare", 0, 0, 10, 10);
  bare->set_active(false);
  auto* uninit = bare->add_component<v_list>();
  EXPECT_FALSE(uninit->AddDataItem(std::make_shared<row_data>(1)));
  EXPECT_FALSE(uninit->ViewUpdate(true));
}

TEST_F(list_view_test, horizontal_lists_and_grids_place_rows_by_their_axis) {
  auto* h = make_list<h_list>(350, 100, 10, 100, 100);
  h->scrollOffset = -250;
  frames(1);
  EXPECT_EQ(live(h), (std::set<int>{2, 3, 4, 5, 6}));
  EXPECT_FLOAT_EQ(engine::ui::rect_transform::of(h->GetItemType(2)->game_obj()).anchored_position().x, -50);
  h->game_obj().destroy();

  // Three cells of 100 across a range of 320; two lines of 100 in 250: 10 cells make 4 lines.
  auto* g = make_list<grid_list>(320, 250, 10, 100, 100);
  EXPECT_EQ(g->num_items(), 2);
  EXPECT_EQ(g->num_items_sub(), 3);
  EXPECT_FLOAT_EQ(g->min_scroll_offset(), -150);
  EXPECT_EQ(live(g), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  auto pos = [&](int i) { return engine::ui::rect_transform::of(g->GetItemType(i)->game_obj()).anchored_position(); };
  EXPECT_EQ(pos(4), (engine::vec2{100, -100}));
  EXPECT_EQ(pos(8), (engine::vec2{200, -200}));
}

// Wherever the first row starts (start_pos) and however far the list has scrolled, every row
// that shows inside the list's rectangle along the scroll axis is live. The rectangle runs from
// the list's top left corner, x to the right and y downwards; a row at (x, y) covers x to x + w
// and y - h to y. Each list places its rows as its positioning rule says (checked on the live
// rows); which rows live follows from its data offset, which is what a start position can upset.
class list_window_test : public list_view_test {
 protected:
  enum class shape { V, H, HV, VH };

  template <class L>
  void check(shape in_shape, engine::vec3 in_start) {
    constexpr float W = 350, H = 250, w = 100, h = 100;
    auto* list = make_list<L>(W, H, 0, w, h);
    list->start_pos = in_start;
    for (int i = 0; i < 60; ++i) list->AddDataItem(std::make_shared<row_data>(i));
    list->ViewUpdate(true);
    const int n = std::max(list->num_items_sub(), 1);
    for (float s : {0.0f, -60.0f, -230.0f, -1000.0f}) {
      list->scrollOffset = s;
      frames(1);
      std::set<int> visible;
      for (int i = 0; i < list->data_count(); ++i) {
        engine::vec2 at;
        switch (in_shape) {
          case shape::V:
            at = {in_start.x, in_start.y - (s + h * i)};
            break;
          case shape::H:
            at = {in_start.x + s + w * i, in_start.y};
            break;
          case shape::HV:
            at = {in_start.x + w * (i % n), in_start.y - (s + h * (i / n))};
            break;
          case shape::VH:
            at = {in_start.x + s + w * (i / n), in_start.y - h * (i % n)};
            break;
        }
        const bool along_y = in_shape == shape::V || in_shape == shape::HV;
        const bool shows = along_y ? (at.y > -H && at.y - h < 0) : (at.x < W && at.x + w > 0);
        if (shows) visible.insert(i);
        if (auto* r = list->GetItemType(i)) {
          EXPECT_EQ(engine::ui::rect_transform::of(r->game_obj()).anchored_position(), at) << i << " at " << s;
        }
      }
      const std::set<int> rows = live(list);
      for (int i : visible) EXPECT_TRUE(rows.count(i)) << "row " << i << " shows at offset " << s << " but is not live";
      // The live window is the visible lines and one more on each side.
      EXPECT_LE(rows.size(), static_cast<std::size_t>((list->num_items() + 2) * n)) << s;
    }
    list->game_obj().destroy();
    frames(1);
  }
};

TEST_F(list_window_test, rows_inside_the_rectangle_are_live_whatever_the_start_position) {
  for (engine::vec3 start : {engine::vec3{150, -250, 0}, engine::vec3{-250, 150, 0}, engine::vec3{40, -30, 0}}) {
    SCOPED_TRACE(testing::Message() << "start " << start.x << ", " << start.y);
    {
      SCOPED_TRACE("vertical");
      check<v_list>(shape::V, start);
    }
    {
      SCOPED_TRACE("horizontal");
      check<h_list>(shape::H, start);
    }
    {
      SCOPED_TRACE("grid scrolling vertically");
      check<grid_list>(shape::HV, start);
    }
    {
      SCOPED_TRACE("grid scrolling horizontally");
      check<column_grid_list>(shape::VH, start);
    }
  }
}

TEST_F(list_view_test, set_up_errors_are_logged_and_leave_the_list_empty) {
  auto* obj = make_box(canvas_, "list", 0, 0, 400, 350);
  obj->set_active(false);
  auto* list = obj->add_component<v_list>();
  {
    tw_test::expect_error no_templates("No templates!");
    obj->set_active(true);
  }
  EXPECT_FALSE(list->AddDataItem(std::make_shared<row_data>(1)) && list->live_count() > 0);
  list->ViewUpdate(true);
  EXPECT_EQ(list->live_count(), 0);
}

}  // namespace
