// The options popup as the HUD opens it: the volume titles' per cent (a half goes to the even
// neighbour) and the mute button, the toggles with low-spec mode switching the others off, one
// GAME save half a second after the last change, the buttons that open nothing, and the mailbox
// button closing the popup before the mailbox is asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "src/features/option/option_rules.h"
#include "src/features/option/ui/option.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/services/app/app_fixture.h"
#include "tests/services/save/save_folder.h"

namespace {

using ns_option::option;
using index = ns_popup::popup_enum::index;

class OptionTest : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    folder_.make("option");
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().init();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    app_fixture::TearDown();
    folder_.remove();
  }
  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  // Opens the popup as the HUD's button does and waits until it is made and has faded in.
  option* open() {
    EXPECT_TRUE(popups().show(index::OPTION, ns_popup::popup::with(option::params{})));
    for (int i = 0; i < 120; ++i) {
      frames(1);
      if (auto* p = dynamic_cast<option*>(popups().get_item(index::OPTION)); p && !p->did_click()) return p;
    }
    return nullptr;
  }
  static bool shown(engine::ui::image* in_img) { return in_img && in_img->game_obj().active_self(); }
  static std::filesystem::path game_file() {
    return ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::GAME);
  }
  save_folder folder_;
};

TEST_F(OptionTest, AVolumeShowsItsPerCentAndTheMuteButtonSwapsSilenceForHalf) {
  for (const auto& [value, shown_as] : {std::pair{0.125f, 12}, std::pair{0.375f, 38}, std::pair{0.5f, 50},
                                        std::pair{0.005f, 0}, std::pair{1.0f, 100}}) {
    EXPECT_EQ(ns_option::volume_percent(value), shown_as) << value;
  }
  option* p = open();
  ASSERT_NE(p, nullptr);
  const option::volume_widgets& bgm = p->get_widgets().bgm;
  p->onSliderValueChanged(option::volume::BGM, 0.375f);
  EXPECT_EQ(bgm.txt_title->get_text(), "Music <color=#FFFFFF>38</color>");
  EXPECT_FALSE(shown(bgm.img_off));
  p->onSliderValueChanged(option::volume::BGM, -2.0f);  // clamped
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), 0.0f);
  EXPECT_TRUE(shown(bgm.img_off));
  p->onVolumeBtnClick(option::volume::BGM);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), option::VALUE_DEFAULT);
  EXPECT_FLOAT_EQ(bgm.slider->value(), option::VALUE_DEFAULT);
  p->onVolumeBtnClick(option::volume::BGM);
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_bgm(), 0.0f);
  // The other slider is the effects' own.
  EXPECT_FLOAT_EQ(game_info_mgr::instance().sound_volume_effect(), 1.0f);
}

TEST_F(OptionTest, LowSpecModeTurnsDamageAndEffectsOffAndTheChangesSaveOnceAfterTheLast) {
  game_info_mgr& g = game_info_mgr::instance();
  g.set_use_low_spec(false);
  frames(40);  // that change's own save
  std::filesystem::remove(game_file());
  option* p = open();
  ASSERT_NE(p, nullptr);
  const option::widgets& w = p->get_widgets();
  p->onToggleClick(option::setting::LOW_SPEC);
  EXPECT_TRUE(g.use_low_spec());
  EXPECT_FALSE(g.use_damage());
  EXPECT_FALSE(g.use_effect());
  EXPECT_EQ(w.damage.txt->get_text(), "Damage numbers Off");
  EXPECT_TRUE(shown(w.effect_use.img_off));
  EXPECT_EQ(w.low_spec.txt->get_text(), "Power saving On");
  p->onToggleClick(option::setting::LOW_SPEC);
  EXPECT_FALSE(g.use_low_spec());
  EXPECT_FALSE(g.use_damage());  // stays off

  // Two clicks within half a second: back where it was, and one write half a second after the second.
  p->onToggleClick(option::setting::DAMAGE);
  frames(1, 0.3f);
  p->onToggleClick(option::setting::DAMAGE);
  EXPECT_FALSE(g.use_damage());
  frames(1, 0.3f);
  EXPECT_FALSE(std::filesystem::exists(game_file()));
  frames(2, 0.25f);
  EXPECT_TRUE(std::filesystem::exists(game_file()));
}

TEST_F(OptionTest, LanguageAndResolutionOpenNothingAndTheMailboxButtonClosesThePopup) {
  option* p = open();
  ASSERT_NE(p, nullptr);
  p->onLangSelectClick();
  p->onResolutionClick();
  frames(3);
  EXPECT_FALSE(popups().is_show_anything_except(index::OPTION));
  EXPECT_TRUE(popups().is_show(index::OPTION));
  p->onMessageBoxClick();
  frames(30);
  EXPECT_FALSE(popups().is_show(index::OPTION));
}

}  // namespace
