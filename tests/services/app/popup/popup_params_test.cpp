// A new popup's parameters as one struct, and its template registered under its registry row.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "src/services/registrar.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/expect_error.h"

namespace {

class params_popup : public ns_popup::popup {
 public:
  struct params {
    std::string title;
    int count = 0;
  };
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

class PopupParamsTest : public popup_fixture {};

TEST_F(PopupParamsTest, ANewPopupReadsItsParameterStructAndRefusesAnythingElse) {
  tenthwave::registrar r;
  r.popup(index::STAGE_SELECT, &params_popup::build);
  r.install(*app_);
  ASSERT_TRUE(engine::templates::contains("prefab/popup/stage/stage_select"));

  open(index::STAGE_SELECT, ns_popup::popup::with(params_popup::params{"chapter 2", 7}));
  ASSERT_NE(held<params_popup>(index::STAGE_SELECT), nullptr);
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT)->seen.title, "chapter 2");
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT)->seen.count, 7);
  popups().hide(index::STAGE_SELECT, false);
  frames(2);

  tw_test::expect_error wrong("set_info : the parameter list holds no (anonymous namespace)::params_popup::params");
  ASSERT_TRUE(popups().show(index::STAGE_SELECT, util_mgr::instance().make_obj_list("chapter 2", 7)));
  frames(2);
  EXPECT_EQ(held<params_popup>(index::STAGE_SELECT), nullptr);
}

TEST_F(PopupParamsTest, APopupWithoutARegistryRowIsNotRegistered) {
  tenthwave::registrar r;
  r.popup(index::COMMON_BIG_POPUP, &params_popup::build);
  tw_test::expect_error no_row("popup without a registry row : COMMON_BIG_POPUP");
  r.install(*app_);
  EXPECT_FALSE(popups().is_openable(index::COMMON_BIG_POPUP));
}

}  // namespace
