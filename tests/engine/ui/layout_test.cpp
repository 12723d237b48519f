#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::UiTest;

class LayoutTest : public UiTest {
 protected:
  rect_transform& child(game_object* parent, const std::string& name, vec2 size) {
    auto* go = game_object::create(name, parent);
    auto& rt = rect_transform::of(*go);
    rt.set_size_delta(size);
    return rt;
  }
};

TEST_F(LayoutTest, VerticalListWithPaddingSpacingAndAFitterGrowsToItsRows) {
  auto* c = make_canvas("c");
  auto* list = make_box(c, "list", 100, 0, 200, 10);
  auto* g = list->add_component<vertical_layout_group>();
  g->padding = {5, 5, 10, 10};
  g->spacing = 4;
  g->child_control_width = true;
  g->child_force_expand_width = true;
  g->child_control_height = true;  // heights come from the rows' preferred sizes
  list->add_component<content_size_fitter>()->vertical_fit = fit_mode::preferred_size;
  auto& a1 = child(list, "a", {50, 30});
  auto& hidden = child(list, "hidden", {50, 1000});
  hidden.game_obj().set_active(false);
  auto& ignored = child(list, "ignored", {50, 1000});
  ignored.game_obj().add_component<layout_element>()->ignore_layout = true;
  auto& b = child(list, "b", {50, 20});
  b.game_obj().add_component<layout_element>()->preferred_height = 40;  // wins over its own size
  a1.game_obj().add_component<layout_element>()->preferred_height = 30;
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*list));
  EXPECT_FLOAT_EQ(rect_transform::of(*list).size().y, 10 + 30 + 4 + 40 + 10);
  const rect la = rect_transform::of(*list).world_rect();
  EXPECT_FLOAT_EQ(a1.world_rect().y_max(), la.y_max() - 10);
  EXPECT_FLOAT_EQ(b.world_rect().y_max(), a1.world_rect().y_min() - 4);
  EXPECT_FLOAT_EQ(b.size().y, 40);
  EXPECT_FLOAT_EQ(a1.world_rect().x_min(), la.x_min() + 5);
  EXPECT_FLOAT_EQ(a1.size().x, 190);  // expanded to the inner width
}

TEST_F(LayoutTest, RowCentresItsBlockAndATextSizesItsCell) {
  auto* c = make_canvas("c");
  auto* row = make_box(c, "row", 0, 0, 300, 50);
  auto* g = row->add_component<horizontal_layout_group>();
  g->child_alignment = text_anchor::middle_center;
  g->spacing = 10;
  auto& x = child(row, "x", {40, 20});
  auto* label_go = game_object::create("label", row);
  auto* label = label_go->add_component<text>();
  label->set_text("<b>1234</b>");  // tags take no room
  label->set_font_size(20);
  row->get_component<horizontal_layout_group>()->child_control_width = true;
  label_go->add_component<content_size_fitter>()->horizontal_fit = fit_mode::preferred_size;
  x.game_obj().add_component<layout_element>()->preferred_width = 40;
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*row));
  // 40 + 10 + 40 (4 characters at half of 20) = 90, centred in 300.
  EXPECT_FLOAT_EQ(x.world_rect().x_min(), 105);
  EXPECT_FLOAT_EQ(rect_transform::of(*label_go).world_rect().x_min(), 155);
  EXPECT_FLOAT_EQ(rect_transform::of(*label_go).size().x, 40);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  auto* c = make_canvas("c");
  auto* grid = make_box(c, "grid", 0, 0, 230, 300);
  auto* g = grid->add_component<grid_layout_group>();
  g->cell_size = {100, 50};
  g->cell_spacing = {10, 5};
  std::vector<rect_transform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&child(grid, "c" + std::to_string(i), {1, 1}));
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*grid));
  EXPECT_EQ(g->grid_shape(5), (std::pair<int, int>{2, 3}));  // 230 fits two 100-wide cells
  EXPECT_EQ(cells[0]->world_rect(), rect(0, 250, 100, 50));
  EXPECT_EQ(cells[1]->world_rect(), rect(110, 250, 100, 50));
  EXPECT_EQ(cells[2]->world_rect(), rect(0, 195, 100, 50));
  EXPECT_EQ(cells[4]->world_rect(), rect(0, 140, 100, 50));
  g->start_corner = grid_corner::upper_right;
  g->constraint = grid_constraint::fixed_column_count;
  g->constraint_count = 1;
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*grid));
  EXPECT_EQ(cells[1]->world_rect(), rect(0, 195, 100, 50));
  EXPECT_EQ(g->preferred_size(), vec2(100, 5 * 50 + 4 * 5));
}

TEST_F(LayoutTest, MarkedLayoutsRebuildOnceAtTheEndOfTheFrame) {
  auto* c = make_canvas("c");
  auto* row = make_box(c, "row", 0, 0, 300, 50);
  row->add_component<horizontal_layout_group>();
  auto& x = child(row, "x", {40, 20});
  auto& y = child(row, "y", {40, 20});
  const auto before = layout_rebuilder::rebuild_count();
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*row));
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*row));
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before);
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 1);
  EXPECT_FLOAT_EQ(y.world_rect().x_min(), x.world_rect().x_max());
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 1);
  row->destroy();
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*c));
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 2);
}

}  // namespace
