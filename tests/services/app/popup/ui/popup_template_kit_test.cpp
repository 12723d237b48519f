// The template kit's shared builders: a tab's centred label and check mark along its bottom edge,
// a labelled button at its size with its label centred over it, a list whose row template is
// there only when its template loads and which a drag or the wheel finds between its rows, and
// every popup of the game laid out so that no list's box covers a button.
#include "src/services/app/popup/ui/popup_template_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/widget/tab_abstract.h"
#include "src/framework/widget/ui_raycast_mgr.h"
#include "src/services/app/popup/popup_enum.h"
#include "src/services/app/popup/util_popup_info.h"
#include "tests/services/app/app_fixture.h"
#include "tests/services/app/layout_check.h"
#include "tests/services/app/ui_widget_fixture.h"

namespace {

using kit = popup_template_kit;

struct rows : engine::component {
  std::vector<engine::ref<engine::game_object>> templates;
};

struct owner : engine::component {
  int clicks = 0;
  void onClick() { ++clicks; }
};

class PopupTemplateKitTest : public app_fixture {
 protected:
  void TearDown() override {
    engine::templates::remove("prefab/test/kit_row");
    app_fixture::TearDown();
  }
  engine::vec2 size_of(engine::game_object& in_obj) {
    return engine::ui::rect_transform::of(in_obj).size_delta();
  }
  engine::vec2 pos_of(engine::game_object& in_obj) {
    return engine::ui::rect_transform::of(in_obj).anchored_position();
  }
};

TEST_F(PopupTemplateKitTest, ATabsLabelAndCheckMarkFollowItsSize) {
  auto* parent = engine::game_object::create("tabs");
  auto* tab = kit::make_tab(parent, "item_a", {10.0f, 0.0f}, {200.0f, 56.0f});
  EXPECT_NE(tab->get_component<tab_abstract>(), nullptr);
  EXPECT_NE(tab->get_component<engine::ui::button>(), nullptr);
  engine::game_object& txt = tab->transform().find("txt")->game_obj();
  engine::game_object& check = tab->transform().find("img_check")->game_obj();
  EXPECT_EQ(size_of(txt), (engine::vec2{192.0f, 46.0f}));
  EXPECT_EQ(txt.get_component<engine::ui::text>()->alignment(), engine::ui::text_anchor::middle_center);
  EXPECT_EQ(pos_of(check), (engine::vec2{0.0f, -24.0f}));
  EXPECT_EQ(size_of(check), (engine::vec2{196.0f, 8.0f}));
}

TEST_F(PopupTemplateKitTest, ALabelledButtonTakesItsSizeAndTextAndCallsItsOwner) {
  auto* parent = engine::game_object::create("window");
  auto* o = parent->add_component<owner>();
  auto* btn = kit::make_button(parent, "btn_ok", {0.0f, -100.0f}, o, &owner::onClick, {200.0f, 64.0f}, "OK!");
  EXPECT_EQ(size_of(btn->game_obj()), (engine::vec2{200.0f, 64.0f}));
  engine::game_object& label = btn->game_obj().transform().find("Text")->game_obj();
  EXPECT_EQ(label.get_component<engine::ui::text>()->get_text(), "OK!");
  EXPECT_EQ(label.get_component<engine::ui::text>()->alignment(), engine::ui::text_anchor::middle_center);
  // The label covers the button but a 5-unit margin, whatever size the button was given.
  EXPECT_EQ(engine::ui::rect_transform::of(label).size(), (engine::vec2{190.0f, 54.0f}));
  EXPECT_EQ(engine::ui::rect_transform::of(label).world_rect().center(),
            engine::ui::rect_transform::of(btn->game_obj()).world_rect().center());
  EXPECT_TRUE(btn->press());
  EXPECT_EQ(o->clicks, 1);
}

TEST_F(PopupTemplateKitTest, AListHoldsItsRowTemplateOnlyWhenTheTemplateLoads) {
  engine::templates::add("prefab/test/kit_row", [](engine::game_object& root) {
    kit::make_row_root(root, {300.0f, 40.0f});
  });
  auto* parent = engine::game_object::create("page");
  auto* held = kit::make_list<rows>(parent, "prefab/test/kit_row", {0.0f, 20.0f}, {320.0f, 200.0f});
  ASSERT_EQ(held->templates.size(), 1u);
  EXPECT_EQ(held->game_obj().name(), "list");
  EXPECT_EQ(size_of(*held->templates[0].get()), (engine::vec2{300.0f, 40.0f}));
  auto* none = kit::make_list<rows>(parent, "prefab/test/kit_missing", {0.0f, 20.0f}, {320.0f, 200.0f});
  EXPECT_TRUE(none->templates.empty());
}

TEST_F(PopupTemplateKitTest, TextsTakeTheAlignmentAskedForAndKeepTheTopLeftOtherwise) {
  auto* parent = engine::game_object::create("window");
  EXPECT_EQ(kit::make_text(parent, "txt_desc", {}, {300.0f, 100.0f})->alignment(), engine::ui::text_anchor::upper_left);
  EXPECT_EQ(kit::make_text(parent, "txt_title", {}, {300.0f, 50.0f}, kit::CENTRED)->alignment(),
            engine::ui::text_anchor::middle_center);
}

// Every popup the game registers, built from its template: no button lies under a list's box
// drawn above it, where the list would take its taps for a drag.
TEST_F(PopupTemplateKitTest, NoPopupOfTheGameHasAButtonUnderAList) {
  auto* canvas = engine::game_object::create("canvas");
  canvas->add_component<engine::ui::canvas>();
  int built = 0;
  for (int i = 0; i < static_cast<int>(ns_popup::popup_enum::index::END); ++i) {
    const auto index = static_cast<ns_popup::popup_enum::index>(i);
    const std::string path = ns_popup::util_popup_info::template_path(index);
    if (path.empty() || !engine::templates::contains(path)) continue;
    SCOPED_TRACE(path);
    engine::game_object* popup = engine::templates::instantiate(path, canvas);
    ASSERT_NE(popup, nullptr);
    ++built;
    EXPECT_EQ(layout_check::join(layout_check::buried_under_lists(*popup)), "");
    popup->destroy();
  }
  EXPECT_GT(built, 50);
}

// A vertical list of the kit's making whose rows stand apart: 300 x 60 rows, 20 units between
// them, in a 400 x 300 box at the middle of a window that fills the 1000 x 500 screen.
struct gap_row_data : ListView::ListViewItemInspectorData {};
class gap_row : public ListView::ListViewItem<gap_row_data> {};
class gap_list : public ListView::ListViewControllerUI_V<gap_row_data, gap_row> {};

class KitListTest : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    engine::templates::add("prefab/test/gap_row", [](engine::game_object& root) {
      kit::make_row_root(root, {300.0f, 60.0f});
      root.add_component<gap_row>();
    });
    auto* canvas = make_canvas("canvas", "ui_top");
    auto* window = make_box(canvas, "window", 0, 0, 1000, 500);
    window->set_active(false);
    list_ = kit::make_list<gap_list>(window, "prefab/test/gap_row", {0.0f, 0.0f}, {400.0f, 300.0f});
    list_->padding = {0.0f, 20.0f, 0.0f};
    window->set_active(true);
    for (int i = 0; i < 10; ++i) list_->AddDataItem(std::make_shared<gap_row_data>());
    list_->ViewUpdate(true);
    ns_raycast::ui_raycast_mgr::instance().reset();
    frames(1);
  }
  void TearDown() override {
    ns_raycast::ui_raycast_mgr::instance().init();
    ui_widget_fixture::TearDown();
  }
  gap_list* list_ = nullptr;
};

TEST_F(KitListTest, ADragOrTheWheelStartingBetweenRowsScrollsTheList) {
  // The box spans y 100 to 400; row 0 covers 340 to 400, row 1 260 to 320: 330 is the gap.
  const engine::rect row_1 = engine::ui::rect_transform::of(list_->GetItemType(1)->game_obj()).world_rect();
  ASSERT_FLOAT_EQ(row_1.y_max(), 320.0f);
  ASSERT_TRUE(list_->is_scroll_enable());
  pointer(500, 330, true);
  frames(1);
  pointer(500, 430, true);  // pushed up by 100: the list moves towards its end
  frames(1);
  EXPECT_FLOAT_EQ(list_->scrollOffset, -100.0f);
  pointer(500, 430, false);
  frames(30);
  // The wheel over the gap beside a row (the rows are 300 wide, the box 400), back towards the
  // start.
  const float before = list_->scrollOffset;
  pointer(680, 250, false);
  engine::input::add_wheel(1.0f);
  frames(1);
  EXPECT_NE(list_->scrollOffset, before);
}

}  // namespace
