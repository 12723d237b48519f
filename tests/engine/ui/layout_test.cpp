/*
 * Builds small trees of UI objects, rebuilds their layout and checks the resulting rectangles,
 * partly against hand-worked numbers and partly against a plain full layout. The early tests set
 * fields on groups, fitters and elements, then force a rebuild, since positions are read only
 * after one; the frame test marks a layout instead and lets a frame step do the work. Later tests
 * count set_layout() calls to see how much a rebuild redoes. The last test grows two identical
 * random trees from one seed, applies the same random changes to both, lays one out through
 * layout_rebuilder and the other in full, and compares them node by node.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
  // Returns the rect rather than the object, because the tests mostly read world_rect() from it;
  // game_obj() leads back to the object when a component has to be added.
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
  // At 1000 high, this row and the ignored one below would show up at once in the list's height if
  // either were counted. They must not add spacing either: the sum expected below has a single gap
  // of 4.
  auto& hidden = child(list, "hidden", {50, 1000});
  hidden.game_obj().set_active(false);
  auto& ignored = child(list, "ignored", {50, 1000});
  ignored.game_obj().add_component<layout_element>()->ignore_layout = true;
  auto& b = child(list, "b", {50, 20});
  b.game_obj().add_component<layout_element>()->preferred_height = 40;  // wins over its own size
  a1.game_obj().add_component<layout_element>()->preferred_height = 30;
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*list));
  // Top padding, row a, one gap, row b and bottom padding make 94, replacing the 10 the list was
  // created with.
  EXPECT_FLOAT_EQ(rect_transform::of(*list).size().y, 10 + 30 + 4 + 40 + 10);
  const rect la = rect_transform::of(*list).world_rect();
  EXPECT_FLOAT_EQ(a1.world_rect().y_max(), la.y_max() - 10);
  // y grows upwards, so the next row's top edge lies below the previous row's bottom edge by the
  // spacing. The hidden and ignored rows created between the two leave no hole.
  EXPECT_FLOAT_EQ(b.world_rect().y_max(), a1.world_rect().y_min() - 4);
  EXPECT_FLOAT_EQ(b.size().y, 40);
  EXPECT_FLOAT_EQ(a1.world_rect().x_min(), la.x_min() + 5);
  // The list is 200 wide and loses 5 of padding on each side, so the row's own 50 gives way to
  // 190.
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
  // The label follows x and the gap: 105 + 40 + 10 = 155.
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
  // The pair is columns, then rows. Two columns take 100 + 10 + 100 = 210, while a third would
  // need 320; five cells in two columns then need three rows, the last one half empty.
  EXPECT_EQ(g->grid_shape(5), (std::pair<int, int>{2, 3}));  // 230 fits two 100-wide cells
  // Rows fill from the top: the grid is 300 high, so the first row's bottom edge is at 300 - 50 =
  // 250. Each further row is 50 + 5 lower, giving 195 and 140.
  EXPECT_EQ(cells[0]->world_rect(), rect(0, 250, 100, 50));
  EXPECT_EQ(cells[1]->world_rect(), rect(110, 250, 100, 50));
  EXPECT_EQ(cells[2]->world_rect(), rect(0, 195, 100, 50));
  EXPECT_EQ(cells[4]->world_rect(), rect(0, 140, 100, 50));
  g->start_corner = grid_corner::upper_right;
  g->constraint = grid_constraint::fixed_column_count;
  g->constraint_count = 1;
  layout_rebuilder::force_rebuild_layout_immediate(rect_transform::of(*grid));
  // With one column, cell 1 moves from the right of the first row to the second row. Its x is 0
  // even with the start corner on the right, because a single column has no other column to swap
  // places with.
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
  // Marking twice must queue one rebuild, and the count must not move until the frame is stepped.
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*row));
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*row));
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before);
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 1);
  EXPECT_FLOAT_EQ(y.world_rect().x_min(), x.world_rect().x_max());
  // A frame with nothing marked adds no rebuild, so the mark has to be used up by the step before.
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 1);
  // With the row gone, marking the canvas must still work and count as just one more rebuild.
  row->destroy();
  layout_rebuilder::mark_layout_for_rebuild(rect_transform::of(*c));
  a.step();
  EXPECT_EQ(layout_rebuilder::rebuild_count(), before + 2);
}

// A column of rows that counts its group's layouts, to see what a rebuild lays out again.
template <class G>
struct counted : G {
  // Raised on each call before G does its own work, so counting does not alter the layout.
  int layouts = 0;
  void set_layout() override {
    ++layouts;
    G::set_layout();
  }
};

TEST_F(LayoutTest, RebuildLaysOutOnlyWhatChanged) {
  auto* c = make_canvas("c");
  auto* list = make_box(c, "list", 0, 0, 300, 10);
  auto* column = list->add_component<counted<vertical_layout_group>>();
  column->child_control_height = true;
  list->add_component<content_size_fitter>()->vertical_fit = fit_mode::preferred_size;
  std::vector<counted<horizontal_layout_group>*> rows;
  std::vector<text*> labels;
  for (int r = 0; r < 3; ++r) {
    auto& row = child(list, "row", {300, 10});
    rows.push_back(row.game_obj().add_component<counted<horizontal_layout_group>>());
    rows.back()->child_control_width = true;
    rows.back()->child_control_height = true;
    auto* label = game_object::create("label", &row.game_obj())->add_component<text>();
    label->set_text("row " + std::to_string(r));
    labels.push_back(label);
  }
  auto& list_rt = rect_transform::of(*list);
  layout_rebuilder::force_rebuild_layout_immediate(list_rt);
  // What the first rebuild's second pass still moved is confirmed by the next one.
  layout_rebuilder::force_rebuild_layout_immediate(list_rt);
  const float height = list_rt.size().y;
  // Sums the column's count and those of the three rows, so a single number shows whether any of
  // these groups was laid out again.
  auto layouts = [&] {
    int n = column->layouts;
    for (auto* r : rows) n += r->layouts;
    return n;
  };
  const int first = layouts();
  // The column and its three rows need at least one layout each, hence four.
  EXPECT_GE(first, 4);

  layout_rebuilder::force_rebuild_layout_immediate(list_rt);
  EXPECT_EQ(layouts(), first) << "nothing changed: nothing is laid out";

  // The change starts at a leaf and has to travel up: the label's preferred height raises row 1,
  // which raises the column and, through its fitter, the list. Rows 0 and 2 have no part in that
  // chain.
  labels[1]->set_font_size(40);  // a taller label: its row, then the column
  const int rows_before = rows[0]->layouts + rows[2]->layouts;
  layout_rebuilder::force_rebuild_layout_immediate(list_rt);
  EXPECT_GT(list_rt.size().y, height);
  EXPECT_EQ(rows[0]->layouts + rows[2]->layouts, rows_before) << "the other rows stay as they are";
  EXPECT_GT(rows[1]->layouts, 1);

  // The field is written directly, so no code runs at the moment of the change; the rebuild itself
  // has to notice the new value.
  column->spacing = 12;  // a setting changed without a setter is seen too
  const int column_before = column->layouts;
  layout_rebuilder::force_rebuild_layout_immediate(list_rt);
  EXPECT_GT(column->layouts, column_before);
}

// Random trees of rows, grids and columns with texts, pictures and size fitters, changed at
// random between rebuilds: laying out only what changed gives exactly what laying out
// everything (twice, children first) gives.
class LayoutEquivalenceTest : public LayoutTest {
 protected:
  // The two trees are built and changed in step, so an index into one of these lists means the
  // same node in both. Only nodes is cleared to null on destruction; groups and labels keep their
  // entries, so change() asks alive() before it uses one.
  struct tree {
    std::vector<game_object*> nodes;  // in the order they were made; null once destroyed
    std::vector<game_object*> groups;
    std::vector<text*> labels;
  };

  // Finds the first group that is switched on and active, or null. Disabled groups are passed over
  // because change() turns groups off at random.
  static layout_group* active_group(game_object& o) {
    for (layout_group* g : o.get_components<layout_group>()) {
      if (g->is_active_and_enabled()) return g;
    }
    return nullptr;
  }
  // Everything laid out, as a rebuild did before it looked for changes.
  static void lay_out_everything(rect_transform& rt) {
    for (engine::transform* t : rt.transform().children()) {
      game_object& c = t->game_obj();
      if (!c.alive() || !c.active_self()) continue;
      if (auto* crt = c.get_component<rect_transform>()) lay_out_everything(*crt);
    }
    game_object& o = rt.game_obj();
    if (auto* f = o.get_component<content_size_fitter>(); f && f->is_active_and_enabled()) {
      // Read once, before either axis is set, so that resizing the width cannot alter the height
      // used two lines on.
      const vec2 pref = layout_rebuilder::preferred_size(rt);
      if (f->horizontal_fit != fit_mode::unconstrained) rt.set_size_with_current_anchors(axis::horizontal, pref.x);
      if (f->vertical_fit != fit_mode::unconstrained) rt.set_size_with_current_anchors(axis::vertical, pref.y);
    }
    if (layout_group* g = active_group(o)) g->set_layout();
  }

  // The same tree for the same seed (every random choice comes from it).
  static game_object* build(game_object* parent, std::uint32_t& seed, tree& out, int depth) {
    auto next = [&](std::uint32_t n) {
      // The low bits of such a generator repeat quickly (the lowest one simply alternates), so the
      // shift drops eight of them before the remainder is taken. The result lies in 0 to n - 1,
      // and n must not be zero.
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) % n;
    };
    auto* go = game_object::create("n", parent);
    auto& rt = rect_transform::of(*go);
    // Widths run from 20 to 99 and heights from 10 to 49. Braces evaluate left to right, which
    // fixes the order of the two draws.
    rt.set_size_delta({static_cast<float>(20 + next(80)), static_cast<float>(10 + next(40))});
    // Stretched with its parent, unless the parent sizes itself to its children (that would
    // feed back and grow without end, however it is laid out).
    const bool stretch = next(3) == 0;
    if (stretch && parent && !parent->get_component<content_size_fitter>()) rt.set_anchors({0, 0}, {1, 1});
    out.nodes.push_back(go);
    // Kinds 0 to 2 are groups, 3 and 4 are leaves. Below depth 2 only leaves are made, which ends
    // the recursion: with at most four children each, a tree has no more than 1 + 4 + 16 + 64 = 85
    // nodes.
    const std::uint32_t kind = depth == 0 ? next(3) : depth > 2 ? 3 : next(5);  // the root is a group
    if (kind == 0 || kind == 1) {
      layout_group* g = kind == 0 ? static_cast<layout_group*>(go->add_component<vertical_layout_group>())
                                  : go->add_component<horizontal_layout_group>();
      g->spacing = static_cast<float>(next(8));
      g->padding = {static_cast<float>(next(5)), static_cast<float>(next(5)), static_cast<float>(next(5)), 1};
      g->child_control_width = next(2) == 0;
      g->child_control_height = next(2) == 0;
      g->child_force_expand_width = next(2) == 0;
      g->child_alignment = static_cast<text_anchor>(next(9));
      out.groups.push_back(go);
    } else if (kind == 2) {
      auto* g = go->add_component<grid_layout_group>();
      g->cell_size = {static_cast<float>(10 + next(30)), static_cast<float>(10 + next(20))};
      g->constraint = static_cast<grid_constraint>(next(3));
      out.groups.push_back(go);
    } else if (next(2) == 0) {
      auto* t = go->add_component<text>();
      t->set_text(std::string(1 + next(12), 'w'));
      out.labels.push_back(t);
    } else {
      go->add_component<layout_element>()->preferred_width = static_cast<float>(next(60));
    }
    // Must come before the children are built, since each child looks for a fitter on its parent
    // when it decides whether to stretch.
    if (next(3) == 0) {
      auto* f = go->add_component<content_size_fitter>();
      f->horizontal_fit = next(2) ? fit_mode::preferred_size : fit_mode::unconstrained;
      f->vertical_fit = next(2) ? fit_mode::preferred_size : fit_mode::unconstrained;
    }
    if (kind <= 2) {
      const std::uint32_t kids = 1 + next(4);
      for (std::uint32_t k = 0; k < kids; ++k) build(go, seed, out, depth + 1);
    }
    return go;
  }

  // One random change, made the same way to both trees.
  static void change(std::uint32_t& seed, tree& a, tree& b) {
    auto next = [&](std::uint32_t n) {
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) % n;
    };
    const std::uint32_t what = next(10);
    // Guards the remainders below: with one node or no groups, next() or a modulo would divide by
    // zero.
    if (a.nodes.size() < 2 || a.groups.empty()) return;
    // With five nodes this gives 1 to 4. The root is spared because the test holds references to
    // both roots for the whole run.
    const std::size_t i = 1 + next(static_cast<std::uint32_t>(a.nodes.size() - 1));  // never the root
    game_object* na = a.nodes[i];
    game_object* nb = b.nodes[i];
    // Checking one tree is enough, as case 8 clears the same index in both.
    if (!na) return;
    const float value = static_cast<float>(next(50));
    const std::uint32_t pick = next(1000);
    auto both = [&](auto&& f) {
      f(*na);
      f(*nb);
    };
    switch (what) {
      case 0:
        if (!a.labels.empty()) {
          const std::size_t k = pick % a.labels.size();
          if (a.labels[k]->alive()) {
            a.labels[k]->set_text(std::string(1 + pick % 9, 'm'));
            b.labels[k]->set_text(std::string(1 + pick % 9, 'm'));
          }
        }
        break;
      case 1:
        both([&](game_object& o) { o.set_active(!o.active_self()); });
        break;
      case 2:
        both([&](game_object& o) { rect_transform::of(o).set_size_delta({value, value / 2}); });
        break;
      case 3:
        // Moves the node by hand. Whether a group puts it back or leaves it there, both ways of
        // laying out must agree on the outcome.
        both([&](game_object& o) { o.transform().set_local_position({value, -value, 0}); });
        break;
      case 4: {
        const std::size_t k = pick % a.groups.size();
        if (!a.groups[k]->alive()) break;
        for (game_object* g : {a.groups[k], b.groups[k]}) {
          if (auto* lg = g->get_component<layout_group>()) {
            // Gives spacings from 0 to 9.8. Like the switch below, this is a plain field write
            // that the rebuild has to discover.
            lg->spacing = value / 5;
            lg->child_control_width = !lg->child_control_width;
          }
        }
        break;
      }
      case 5:
        both([&](game_object& o) {
          auto* le = o.get_component<layout_element>();
          if (!le) le = o.add_component<layout_element>();
          le->preferred_height = value;
          // True for about one pick in seven; a later change to the same node can bring it back
          // into the layout.
          le->ignore_layout = pick % 7 == 0;
        });
        break;
      case 6:
        both([&](game_object& o) {
          if (o.parent()) o.transform().set_sibling_index(static_cast<int>(pick % 3));
        });
        break;
      case 7: {
        auto* pa = a.groups[pick % a.groups.size()];
        auto* pb = b.groups[pick % b.groups.size()];
        if (!pa->alive()) break;
        for (auto [p, t] : {std::pair{pa, &a}, std::pair{pb, &b}}) {
          auto* leaf = game_object::create("added", p);
          rect_transform::of(*leaf).set_size_delta({value, value});
          // Appended to both trees at the same index, so later changes can pick the new leaf and
          // the comparison covers it.
          t->nodes.push_back(leaf);
        }
        break;
      }
      case 8:
        both([&](game_object& o) { o.destroy(); });
        // Scans all nodes rather than clearing just index i, because destroying a node can take
        // its descendants with it.
        for (std::size_t k = 0; k < a.nodes.size(); ++k) {
          if (a.nodes[k] && !a.nodes[k]->alive()) a.nodes[k] = b.nodes[k] = nullptr;
        }
        break;
      default:
        // Switches off or on the fitter if there is one, otherwise the group; a node with neither
        // stays as it is.
        both([&](game_object& o) {
          if (auto* f = o.get_component<content_size_fitter>()) {
            f->set_enabled(!f->enabled());
          } else if (auto* g = o.get_component<layout_group>()) {
            g->set_enabled(!g->enabled());
          }
        });
        break;
    }
  }
};

// Makes 12 runs of 60 steps, each step applying a few changes, laying out both trees and comparing
// them.
TEST_F(LayoutEquivalenceTest, LayingOutWhatChangedEqualsLayingOutEverything) {
  auto* c = make_canvas("c");
  for (std::uint32_t run = 0; run < 12; ++run) {
    tree a, b;
    // Two copies of one value, because build() advances the seed it is given and the second tree
    // has to start from the same point.
    std::uint32_t seed = 77 + run, same = 77 + run;
    auto& ra = rect_transform::of(*build(c, seed, a, 0));
    auto& rb = rect_transform::of(*build(c, same, b, 0));
    ASSERT_EQ(a.nodes.size(), b.nodes.size());
    std::uint32_t changes = 1000 + run;
    for (int step = 0; step < 60; ++step) {
      // Run 0 starts at 1000, and 1000 % 3 = 1, so one change precedes its first rebuild. A count
      // of zero also matters: rebuilding an unchanged tree must leave it equal to the reference.
      const int count = static_cast<int>(changes % 3);  // 0 to 2 changes between rebuilds
      for (int k = 0; k < count; ++k) change(changes, a, b);
      // Advances the generator even when change() was not called. Otherwise a value divisible by 3
      // would stay put and the rest of the run would make no changes.
      changes = changes * 1664525u + 1013904223u;
      layout_rebuilder::force_rebuild_layout_immediate(ra);
      lay_out_everything(rb);
      // A parent's group can resize a child that has already arranged its own children, so the
      // second pass lets those settle in the new size.
      lay_out_everything(rb);
      for (std::size_t k = 0; k < a.nodes.size(); ++k) {
        if (!a.nodes[k]) continue;
        auto& x = rect_transform::of(*a.nodes[k]);
        auto& y = rect_transform::of(*b.nodes[k]);
        // Stops at the first difference; since all choices follow from the run number, the run,
        // step and node printed are enough to reproduce it.
        ASSERT_EQ(x.size_delta(), y.size_delta()) << "run " << run << " step " << step << " node " << k;
        ASSERT_EQ(x.transform().local_position(), y.transform().local_position())
            << "run " << run << " step " << step << " node " << k;
      }
    }
    ra.game_obj().destroy();
    rb.game_obj().destroy();
    a.nodes.clear();
    b.nodes.clear();
    // The local tree a hides the fixture's member of that name, hence this->. Stepping comes after
    // both roots are destroyed and the node lists emptied, before the next run builds under the
    // same canvas.
    this->a.step();
  }
}

}  // namespace
