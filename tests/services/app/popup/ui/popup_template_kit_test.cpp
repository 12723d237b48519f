// The template kit's shared builders: a tab's check mark along its bottom edge, a labelled button
// at its size, and a list whose row template is there only when its template loads.
#include "src/services/app/popup/ui/popup_template_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/widget/tab_abstract.h"
#include "tests/services/app/app_fixture.h"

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
  EXPECT_EQ(size_of(label), (engine::vec2{150.0f, 50.0f}));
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

}  // namespace
