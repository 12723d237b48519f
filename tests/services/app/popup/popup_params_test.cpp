// A new popup's parameters as one struct, and its template registered with its registry row.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "src/services/registrar.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/expect_error.h"

namespace {

// Registers a popup row with its build function, installs it into the running app, then opens the
// popup by index to see what reaches it. The popup keeps the struct it was given in seen, which
// the tests read back through held. Rows go through registrar::popup first and take effect at
// install, which also reports the faulty ones. An expect_error has to exist before the call whose
// message it waits for.
class params_popup : public ns_popup::popup {
 public:
  struct params {
    std::string title;
    int count = 0;
  };
  // Returning false refuses the popup: after such a show the test finds no instance held. The
  // struct is copied because p points at data reached through the list.
  bool set_info(const obj_list& in_obj_list) override {
    const params* p = params_of<params>(in_obj_list);
    if (!p) return false;
    seen = *p;
    return true;
  }
  static void build(engine::game_object& root) {
    root.add_component<engine::ui::canvas_group>();
    root.add_component<params_popup>();
  }
  params seen;

 protected:
  void init() override {}
};

class PopupParamsTest : public popup_fixture {
 protected:
  using layer = ns_popup::popup_enum::layer;
};

TEST_F(PopupParamsTest, ANewPopupReadsItsParameterStructAndRefusesAnythingElse) {
  tenthwave::registrar r;
  r.popup({.index = index::STAGE_SELECT, .path = "stage", .file = "stage_select", .layer = layer::POPUP_FULL},
          &params_popup::build);
  r.install(*app_);
  ASSERT_TRUE(engine::templates::contains("prefab/popup/stage/stage_select"));

  open(index::STAGE_SELECT, ns_popup::popup::with(params_popup::params{"chapter 2", 7}));
  ASSERT_NE(held<params_popup>(index::STAGE_SELECT), nullptr);
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT)->seen.title, "chapter 2");
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT)->seen.count, 7);
  // The last check expects no held popup, so the one opened above has to be gone before the second
  // show.
  popups().hide(index::STAGE_SELECT, false);
  frames(2);

  tw_test::expect_error wrong("set_info : the parameter list holds no (anonymous namespace)::params_popup::params");
  // show still answers true here. The refusal comes when the popup is handed its list, so it is
  // visible after the frames below.
  ASSERT_TRUE(popups().show(index::STAGE_SELECT, util_mgr::instance().make_obj_list("chapter 2", 7)));
  frames(2);
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT), nullptr);
}

// A registration's row lands in the registry with its template, also in a registry made before
// it; a row without its file, or a second row for a popup whose row is written in the registry,
// is the registration's mistake and lands nowhere.
TEST_F(PopupParamsTest, ARegisteredRowOpensItsPopupAndAFaultyRowIsRefused) {
  const ns_popup::util_popup_info made_before;
  // Null before install, so the row found later through this same object must have come from the
  // registration.
  ASSERT_EQ(made_before.get_item(index::COMMON_BIG_POPUP), nullptr);
  tenthwave::registrar r;
  r.popup({.index = index::COMMON_BIG_POPUP, .path = "common_popup", .file = "common_big_popup", .goods = true},
          &params_popup::build);
  r.popup({.index = index::RESOLUTION_SELECT, .path = "option", .file = ""}, &params_popup::build);
  r.popup({.index = index::STORY_VIEWER, .path = "test", .file = "story_viewer"}, &params_popup::build);
  {
    tw_test::expect_error no_file("install : a popup row without index, folder or file : RESOLUTION_SELECT");
    tw_test::expect_error written("install : a second row for popup STORY_VIEWER");
    r.install(*app_);
  }
  EXPECT_TRUE(popups().is_openable(index::COMMON_BIG_POPUP));
  EXPECT_TRUE(engine::templates::contains("prefab/popup/common_popup/common_big_popup"));
  ASSERT_NE(made_before.get_item(index::COMMON_BIG_POPUP), nullptr);
  // The row names no layer, and POPUP is what it gets.
  EXPECT_EQ(made_before.get_layer(index::COMMON_BIG_POPUP), layer::POPUP);
  EXPECT_TRUE(made_before.is_goods_show_enable(index::COMMON_BIG_POPUP));
  EXPECT_FALSE(popups().is_openable(index::RESOLUTION_SELECT));
  EXPECT_FALSE(engine::templates::contains("prefab/popup/test/story_viewer"));
  // The path still has the folder story, not test: the refused row changed nothing.
  EXPECT_EQ(ns_popup::util_popup_info::template_path(index::STORY_VIEWER), "prefab/popup/story/story_viewer");
}

}  // namespace
