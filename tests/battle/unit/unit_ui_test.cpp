// The menu figure's automatic scale: the figure's height brought to the target height, held at
// the bound, and left alone without a target.
#include "src/battle/unit/unit_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/battle/unit/hero/local_data.h"
#include "src/battle/unit/unit_mgr.h"
#include "tests/game_state.h"

namespace {

using unit_type = ns_unit::unit_enum::unit_type;
using anchor = logic::enums::ANCHOR_PRESET;

// The hero table gets a single row, index 0, built through the same base-info step that takes a
// JSON record. The figures below are requested by that index, so without the row there would be no
// file name to make them from.
class UnitUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_game_state();
    ns_unit::hero::json_data devo;
    devo.i = 0;
    devo.f = "sample_hero";
    auto row = std::make_shared<ns_unit::hero::hero_data>();
    row->set_base_info(&devo);
    ns_unit::hero::local_data::instance().add_data(0, row);
  }
  void TearDown() override { reset_game_state(); }
};

TEST_F(UnitUiTest, TheFigureScalesToTheTargetHeightWithinItsBound) {
  engine::app app;
  auto* parent = engine::game_object::create("parent");
  struct row {
    float rect_height, max_scale, scale;
  };
  // The figure's layout rectangle is 100 high.
  const std::vector<row> rows = {{200.0f, 1.5f, 1.5f}, {200.0f, 3.0f, 2.0f}, {50.0f, 1.0f, 0.5f},
                                 {-1.0f, 1.0f, 1.0f},  {0.5f, 3.0f, 1.0f},   {200.0f, 0.05f, 1.0f}};
  // The scale is the target height over 100, capped by the bound: 200 gives 2.0, cut to 1.5 in the
  // first row but kept under a bound of 3.0, and 50 gives 0.5. The last three rows stay at 1.0,
  // because a target of -1 or 0.5 and a bound of 0.05 are too small to be applied.
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.rect_height << " / " << r.max_scale);
    ns_unit::unit_ui* figure = ns_unit::unit_mgr::instance().make_unit_ui(
        unit_type::HERO, 0, parent, {0.0f, 0.0f}, anchor::CENTER_TOP, false, r.rect_height, r.max_scale);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->is_init_complete());
    // Stays 100 in every row, so the reported height leaves out the automatic scale.
    EXPECT_FLOAT_EQ(figure->height(), 100.0f);
    const engine::vec3 s = figure->game_obj().transform().local_scale();
    EXPECT_FLOAT_EQ(s.x, r.scale);
    EXPECT_FLOAT_EQ(s.y, r.scale);
    EXPECT_FLOAT_EQ(s.z, r.scale);
  }
  // Without a target the maker's own scale stays.
  ns_unit::unit_ui* kept = ns_unit::unit_mgr::instance().make_unit_ui(
      unit_type::HERO, 0, parent, {0, 0}, {0.6f, 0.6f, 0.6f}, anchor::CENTER_TOP, false, -1, -1,
      ns_berserker::berserker_enum::index::NONE, false);
  ASSERT_NE(kept, nullptr);
  EXPECT_FLOAT_EQ(kept->game_obj().transform().local_scale().x, 0.6f);
  // The maker's scale does count towards the height: 100 x 0.6 = 60.
  EXPECT_FLOAT_EQ(kept->height(), 60.0f);
  // The factor is 120 / 60 = 2.0, within the bound of 5.0. It replaces the 0.6 instead of
  // multiplying it, which would have given 1.2.
  EXPECT_TRUE(kept->set_scale_info(120.0f, 5.0f));
  EXPECT_FLOAT_EQ(kept->game_obj().transform().local_scale().x, 2.0f);
}

}  // namespace
