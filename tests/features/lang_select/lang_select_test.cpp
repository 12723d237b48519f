// The language select popup, shown through a registry row of the test's own (the game keeps
// none, so the options popup's button opens nothing): the current language is marked, choosing
// it again says so, and a confirmed other language is stored, written at once, read and the game
// restarted at the login.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/lang_select/ui/item.h"
#include "src/features/lang_select/ui/lang_select.h"
#include "src/features/lang_select/ui/menu.h"
#include "src/services/app/popup/util_popup_info.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/services/save/save_folder.h"

namespace {

using lang = lang_enum::lang_type;

// Drives the language popup end to end by calling its item handlers directly rather than through
// pointer input. Setup registers the popup's row and builder and starts from KR, and each test
// gets its items through buttons(), which opens the popup. The tests then read the outcome from
// the shared managers, the toast, the scene index and the save file on disk. Those managers
// outlive a test, so teardown puts the language back.
class LangSelectTest : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    folder_.make("lang_select");
    game_info_mgr::instance().set_lang_type(lang::KR);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    ASSERT_TRUE(ns_popup::util_popup_info::install({.index = index::LANG_SELECT, .path = "lang_select",
                                                     .file = "lang_select"}));
    // Keyed by the path derived from the same popup index as the row above, so the two must stay
    // in step.
    engine::templates::add(ns_popup::util_popup_info::template_path(index::LANG_SELECT),
                           &ns_lang_select::lang_select::build);
    popups().init();
  }
  void TearDown() override {
    popup_fixture::TearDown();
    // The second test leaves JP in the shared manager, so KR is restored for whatever runs next in
    // this process.
    game_info_mgr::instance().set_lang_type(lang::KR);
    lang_mgr::instance().reset_for_test();
    folder_.remove();
  }
  // Gives an empty list when the popup or its menu is absent, so the callers' size check fails
  // before any item is dereferenced. The pointers are borrowed from the open popup.
  std::vector<ns_lang_select::item*> buttons() {
    open(index::LANG_SELECT);
    auto* shown = held<ns_lang_select::lang_select>(index::LANG_SELECT);
    if (!shown) return {};
    auto* m = shown->game_obj().get_component_in_children<ns_lang_select::menu>();
    return m ? m->items() : std::vector<ns_lang_select::item*>{};
  }
  save_folder folder_;
};

TEST_F(LangSelectTest, TheCurrentLanguageIsMarkedAndChoosingItAgainSaysSo) {
  const std::vector<ns_lang_select::item*> items = buttons();
  ASSERT_EQ(items.size(), 5u);
  const std::vector<std::string> names = {"한국어", "ENGLISH", "", "", ""};
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Position equals enum value: item 0 is KR and item 4 is JP, which the next test picks by
    // position.
    EXPECT_EQ(items[i]->lang_type(), static_cast<lang>(i));
    EXPECT_EQ(items[i]->txt_name()->get_text(), names[i]);
    EXPECT_EQ(items[i]->img_btn()->get_sprite(), i == 0 ? items[i]->sprite_select() : items[i]->sprite_normal());
  }
  items[0]->onClick();
  EXPECT_EQ(toast(), text("LANG_SELECT_SAME_NOTICE"));
  EXPECT_FALSE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang::KR);
}

TEST_F(LangSelectTest, AConfirmedLanguageIsWrittenReadAndRestartsAtTheLogin) {
  const std::vector<ns_lang_select::item*> items = buttons();
  ASSERT_EQ(items.size(), 5u);
  const std::filesystem::path game_file = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::GAME);
  items[4]->onClick();  // JP
  frames(3);
  EXPECT_TRUE(popups().is_show(index::COMMON_CONFIRM_POPUP));
  EXPECT_FALSE(std::filesystem::exists(game_file));  // nothing changes before the answer

  // Calls the handler directly in place of pressing the confirm popup's button.
  items[4]->onLangSelect(nullptr);
  EXPECT_EQ(game_info_mgr::instance().lang_type(), lang::JP);
  EXPECT_TRUE(std::filesystem::exists(game_file));  // written at once
  EXPECT_EQ(lang_mgr::instance().get_text("LANG_SELECT"), "LANGUAGE");  // JP reads the English texts
  // Waits at most 120 frames and stops early at the login, so a restart that never arrives fails
  // the check below instead of hanging.
  for (int i = 0; i < 120 && scenes().current_scene_index() != ns_scene::scene_enum::index::LOGIN; ++i) frames(1);
  EXPECT_EQ(scenes().current_scene_index(), ns_scene::scene_enum::index::LOGIN);
  EXPECT_FALSE(popups().is_show(index::LANG_SELECT));
}

}  // namespace
