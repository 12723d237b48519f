// The frame the level-up popups share: the parts in the window, the button titled and handing its
// touches to the popup, the wallet heard while the popup is open and no longer once it has closed.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/ui/finger.h"
#include "src/services/app/popup/ui/levelup_popup_base.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/registrar.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/services/app/popup_fixture.h"

namespace {

// What the popups below heard, kept past their destruction.
struct heard {
  int touches = 0;
  int goods = 0;
};
heard g_heard;

// A minimal popup on the shared frame. It counts its two notices in g_heard instead of in itself,
// so the test can still read them after the popup has closed.
class counting_levelup : public levelup_popup_base {
 public:
  static constexpr const char* TAG = "counting_levelup";

  static void build(engine::game_object& root) {
    auto* window = popup_template_kit::make_popup_window(root, {400.0f, 400.0f});
    // The window must exist before the parts are placed in it, and the component is added to the
    // root here because build_parts needs it as an argument.
    build_parts(window, root.add_component<counting_levelup>(),
                {.name_pos = {0.0f, 150.0f},
                 .name_size = {300.0f, 40.0f},
                 .desc_y = 10.0f,
                 .desc_size = {140.0f, 120.0f},
                 .btn_y = -140.0f,
                 .close_pos = {180.0f, 180.0f}});
  }
  // Accepts whatever it gets, since the test opens it without parameters.
  bool set_info(const obj_list&) override { return true; }
  void onLevelupTouch() override { ++g_heard.touches; }
  void onGoodsRefresh(ns_goods::goods_enum::goods_type) override { ++g_heard.goods; }

 protected:
  void init() override { init_parts(TAG); }
};

class LevelupPopupBaseTest : public popup_fixture {
 protected:
  // The base setup comes first because install needs app_. The counters and the user info are
  // shared by the whole program, so both start afresh for each test.
  void SetUp() override {
    popup_fixture::SetUp();
    g_heard = {};
    ns_user::user_info_mgr::instance().init();
    tenthwave::registrar r;
    r.popup({.index = index::STAGE_SELECT,
             .path = "stage",
             .file = "stage_select",
             .layer = ns_popup::popup_enum::layer::POPUP_FULL},
            &counting_levelup::build);
    r.install(*app_);
  }
  void TearDown() override {
    // The stones set by a test are cleared again, as the user info outlives the fixture.
    ns_user::user_info_mgr::instance().init();
    popup_fixture::TearDown();
  }
  // Sets the amount rather than adding to it: 10 followed by 20 leaves 20. The test uses two
  // different values, so silence at the second cannot be put down to an unchanged wallet.
  static void give_stones(std::int64_t in_value) {
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::goods_type::STAR_STONE, in_value, "test");
  }
  static engine::game_object* part(counting_levelup* in_popup, const char* in_path) {
    return util_mgr::instance().find_game_obj(&in_popup->transform(), in_path);
  }
};

TEST_F(LevelupPopupBaseTest, TheButtonIsTitledAndTouchesAndTheWalletReachThePopupOnlyWhileItIsOpen) {
  open(index::STAGE_SELECT);
  auto* popup = held<counting_levelup>(index::STAGE_SELECT);
  ASSERT_NE(popup, nullptr);
  for (const char* path : {"window/txt_name", "window/txt_from", "window/txt_to", "window/btn_levelup/img_cost",
                           "window/btn_levelup/txt_cost", "window/btn_close"}) {
    EXPECT_NE(part(popup, path), nullptr) << path;
  }
  ASSERT_NE(popup->txt_name(), nullptr);
  ASSERT_NE(popup->txt_from(), nullptr);
  ASSERT_NE(popup->txt_to(), nullptr);
  ASSERT_NE(popup->btn_levelup(), nullptr);
  // Compares pointers: the button must hold the very text that lies under it in the window, not
  // another with equal content.
  EXPECT_EQ(popup->btn_levelup()->txt_cost(),
            part(popup, "window/btn_levelup/txt_cost")->get_component<engine::ui::text>());
  auto* title = part(popup, "window/btn_levelup/txt_title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->get_component<engine::ui::text>()->get_text(), lang_mgr::instance().get_text("LEVELUP"));

  // A press and its release together make one touch, so the count after the frame is 1.
  ASSERT_TRUE(engine::ui::press(&popup->btn_levelup()->game_obj()));
  engine::ui::release();
  frames(1);
  EXPECT_EQ(g_heard.touches, 1);
  give_stones(10);
  // No frame runs in between, so the wallet notice has to arrive within the set_goods call.
  EXPECT_EQ(g_heard.goods, 1);

  engine::ui::click(part(popup, "window/btn_close"));
  // The closing has to finish before the wallet changes again. From here on popup may point at a
  // destroyed object and is not used.
  settle();
  EXPECT_FALSE(popups().is_show(index::STAGE_SELECT));
  give_stones(20);
  // Still 1 from the first change. A popup that went on listening after closing would make it 2.
  EXPECT_EQ(g_heard.goods, 1);
}

}  // namespace
