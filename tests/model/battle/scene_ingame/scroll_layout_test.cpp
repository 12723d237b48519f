// The scenery's geometry over plain pieces: a layer's row and its recycling, a row laid from a
// left edge, the bridge strip, a chapter's edges and the layout of a chapter change.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/scene_ingame/scroll_layout.h"

namespace {

using layout = ns_scene_ingame::scroll_layout;
using piece = layout::piece;

std::vector<float> lefts(const std::vector<piece>& in_pieces) {
  std::vector<float> out;
  for (const piece& p : in_pieces) out.push_back(p.left());
  return out;
}

void expect_near_all(const std::vector<float>& in_actual, const std::vector<float>& in_expected) {
  ASSERT_EQ(in_actual.size(), in_expected.size());
  for (std::size_t i = 0; i < in_actual.size(); ++i) EXPECT_NEAR(in_actual[i], in_expected[i], 1e-4f) << i;
}

TEST(scroll_layout_test, a_row_repeats_whole_rounds_of_its_templates_until_one_widest_template_past_the_view) {
  // Templates 4 and 6 wide, no padding, the seam offset on, a view 20 wide from 0: the bound is
  // 20 + 6; every left edge stands 0.05 further left per piece already placed.
  const auto slots = layout::fill_row({4.0f, 6.0f}, 0.0f, 26.0f, 0.0f, true);
  std::vector<int> order;
  std::vector<float> edges;
  for (const auto& s : slots) {
    order.push_back(s.template_index);
    edges.push_back(s.left);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1, 0, 1}));
  expect_near_all(edges, {0.0f, 3.95f, 9.9f, 13.85f, 19.8f, 23.75f});

  // Without the offset and with padding, from a start offset.
  const auto padded = layout::fill_row({5.0f}, 2.0f, 12.0f, 1.0f, false);
  ASSERT_EQ(padded.size(), 2u);
  EXPECT_FLOAT_EQ(padded[1].left, 8.0f);
  // A template that cannot be made ends the row; a round that cannot advance ends it too.
  EXPECT_EQ(layout::fill_row({4.0f, -1.0f}, 0.0f, 26.0f, 0.0f, true).size(), 1u);
  EXPECT_EQ(layout::fill_row({0.05f}, 0.0f, 26.0f, 0.0f, true).size(), 1u);
  EXPECT_EQ(layout::fill_row({2.0f, 1.0f}, 0.0f, 26.0f, -3.0f, false).size(), 2u);
  EXPECT_TRUE(layout::fill_row({}, 0.0f, 26.0f, 0.0f, true).empty());
}

TEST(scroll_layout_test, the_first_piece_left_of_the_bound_moves_after_the_rightmost_one_at_a_time) {
  // Three pieces 4 wide at left edges 0, 3.95 and 7.9, bound 5: the first one (right edge 4)
  // moves to left edge 11.85, centre 13.85.
  std::vector<piece> row(3, piece{0.0f, 4.0f});
  layout::lay_out_row(row, 0.0f, 0.0f, true);
  expect_near_all(lefts(row), {0.0f, 3.95f, 7.9f});
  EXPECT_EQ(layout::shift_and_recycle(row, 0.0f, 5.0f, 0.0f, true), 0);
  EXPECT_NEAR(row[0].x, 13.85f, 1e-4f);
  EXPECT_EQ(layout::shift_and_recycle(row, 0.0f, 5.0f, 0.0f, true), -1);

  // A jump wider than several pieces recycles one piece per call, the rest on later calls.
  std::vector<piece> jumped(3, piece{0.0f, 4.0f});
  layout::lay_out_row(jumped, 0.0f, 0.0f, false);
  EXPECT_EQ(layout::shift_and_recycle(jumped, -20.0f, 0.0f, 0.0f, false), 0);
  expect_near_all(lefts(jumped), {-8.0f, -16.0f, -12.0f});
  std::vector<int> moved;
  for (int i = 0; i < 5; ++i) moved.push_back(layout::shift_and_recycle(jumped, 0.0f, 0.0f, 0.0f, false));
  EXPECT_EQ(moved, (std::vector<int>{0, 1, 2, -1, -1}));
  expect_near_all(lefts(jumped), {-4.0f, 0.0f, 4.0f});

  // A missing piece is skipped and never moved.
  std::vector<piece> gaps = {{2.0f, 4.0f}, {0.0f, 0.0f, false}, {6.0f, 4.0f}};
  EXPECT_EQ(layout::shift_and_recycle(gaps, -5.0f, 0.0f, 0.5f, false), 0);
  EXPECT_FLOAT_EQ(gaps[0].left(), 3.5f);
  EXPECT_FLOAT_EQ(gaps[1].x, 0.0f);
}

TEST(scroll_layout_test, a_rows_edges_count_a_running_zero_as_unset) {
  EXPECT_FLOAT_EQ(layout::row_left({}), 0.0f);
  EXPECT_FLOAT_EQ(layout::row_right({}), 0.0f);
  // Pieces from -3 to 7: a piece ending exactly at 0 does not hide the others.
  const std::vector<piece> row = {{-1.0f, 4.0f}, {5.0f, 4.0f}, {0.0f, 0.0f, false}};
  EXPECT_FLOAT_EQ(layout::row_left(row), -3.0f);
  EXPECT_FLOAT_EQ(layout::row_right(row), 7.0f);
  EXPECT_FLOAT_EQ(layout::row_width(row), 8.0f);
  const std::vector<piece> negative = {{-6.0f, 4.0f}, {-2.0f, 4.0f}};
  EXPECT_FLOAT_EQ(layout::row_right(negative), 0.0f);
}

TEST(scroll_layout_test, a_strip_overlaps_each_piece_after_the_first_by_005_without_accumulating) {
  std::vector<piece> strip = {{0.0f, 5.0f}, {0.0f, 5.0f}, {0.0f, 8.0f}};
  layout::lay_out_strip(strip, 10.0f);
  EXPECT_FLOAT_EQ(strip[0].x, 12.5f);
  EXPECT_NEAR(strip[1].x, 17.45f, 1e-4f);
  EXPECT_NEAR(strip[2].x, 23.95f, 1e-4f);
  EXPECT_FLOAT_EQ(layout::row_width(strip), 18.0f);
  EXPECT_FLOAT_EQ(layout::bridge_left_width(strip), 5.0f);
  EXPECT_FLOAT_EQ(layout::bridge_right_width(strip), 8.0f);
  EXPECT_FLOAT_EQ(layout::bridge_right_width({{0.0f, 5.0f}}), 0.0f);
  EXPECT_FLOAT_EQ(layout::bridge_left_width({}), 0.0f);
}

TEST(scroll_layout_test, a_chapter_spans_what_both_its_field_and_background_cover) {
  struct row {
    float field;
    float bg;
    float left;
    float right;
  };
  for (const row& r : {row{12.0f, 10.0f, 12.0f, 10.0f}, row{-3.0f, 10.0f, 10.0f, 10.0f}, row{0.0f, 0.0f, 0.0f, 0.0f},
                       row{40.0f, 45.0f, 45.0f, 40.0f}, row{0.0f, 45.0f, 45.0f, 45.0f}, row{7.0f, 0.0f, 7.0f, 7.0f}}) {
    EXPECT_FLOAT_EQ(layout::chapter_left(r.field, r.bg), r.left) << r.field << " " << r.bg;
    EXPECT_FLOAT_EQ(layout::chapter_right(r.field, r.bg), r.right) << r.field << " " << r.bg;
  }
}

TEST(scroll_layout_test, a_chapter_change_lays_the_strip_after_the_view_and_glides_the_camera_over_it) {
  // A view 20 wide whose right edge is at 100 and the ordinary strip of 10, 10 and 6.
  std::vector<piece> strip = {{0.0f, 10.0f}, {0.0f, 10.0f}, {0.0f, 6.0f}};
  layout::lay_out_strip(strip, 100.0f);
  EXPECT_FLOAT_EQ(strip[0].x, 105.0f);
  EXPECT_NEAR(strip[1].x, 114.95f, 1e-4f);
  EXPECT_NEAR(strip[2].x, 122.95f, 1e-4f);
  const auto change = layout::lay_out_chapter_change(100.0f, layout::row_width(strip), layout::bridge_right_width(strip),
                                                      20.0f);
  EXPECT_NEAR(change.layers_left, 119.95f, 1e-4f);
  EXPECT_FLOAT_EQ(change.objects_left, 126.0f);
  EXPECT_NEAR(change.objects_right, 145.95f, 1e-4f);
  EXPECT_NEAR(change.camera_x, 136.25f, 1e-4f);
  EXPECT_NEAR(change.camera_x - 10.0f, 126.25f, 1e-4f);
  // A strip of one piece has no right bridge: the next chapter starts 0.05 before its end.
  const auto single = layout::lay_out_chapter_change(100.0f, 8.0f, 0.0f, 20.0f);
  EXPECT_NEAR(single.layers_left, 107.95f, 1e-4f);
}

}  // namespace
