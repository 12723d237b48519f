// The connection's dialogs opened as the game opens them: their parameters, texts and refusals,
// and the ways a player closes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/application.h"
#include "engine/ui/finger.h"
#include "engine/ui/text.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/record_brief_data.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using index = ns_popup::popup_enum::index;
using type = logic::enums::SERVER_EXCEPTION_TYPE;

// Each test opens a dialog through popups().show, reads it back from the held popup by transform
// path and presses its buttons with real clicks, so a check covers the dialog as built and not
// only its data.
class SessionPopupsTest : public popup_fixture {
 protected:
  // The session and the application are reset after the base teardown because both outlive the
  // fixture: a need_relogin set by one test would still be set in the next.
  void TearDown() override {
    popup_fixture::TearDown();
    ns_network::session::instance().reset_for_test();
    engine::application::reset();
  }
  // A popup that is not held and a path that is not found both give "(none)", so a comparison
  // fails with a readable value. The object found must carry a text component, since the result of
  // that lookup is used directly.
  std::string text(index in_index, const char* in_path) {
    auto* p = popups().get_item(in_index);
    auto* t = p ? p->transform().find(in_path) : nullptr;
    return t ? t->game_obj().get_component<engine::ui::text>()->get_text() : "(none)";
  }
  // Gives nullptr when the popup or the path is missing. Tests that call active_self() on the
  // result directly rely on an ASSERT_TRUE(open_with(...)) before it.
  engine::game_object* part(index in_index, const char* in_path) {
    auto* p = popups().get_item(in_index);
    auto* t = p ? p->transform().find(in_path) : nullptr;
    return t ? &t->game_obj() : nullptr;
  }
  // The ASSERT returns from this helper, not from the test, so the lines after a failed tap still
  // run and may fail as a consequence.
  void tap(index in_index, const char* in_path) {
    auto* obj = part(in_index, in_path);
    ASSERT_NE(obj, nullptr) << in_path;
    engine::ui::click(obj);
    settle();
  }
  // Opens with a parameter list; false when the popup refused it (nothing held).
  template <class... Ts>
  bool open_with(index in_index, Ts&&... in_params) {
    // The values are packed in the order given, with their own types. Callers therefore wrap texts
    // in std::string: a bare literal would be forwarded as a character array.
    popups().show(in_index, util_mgr::instance().make_obj_list(std::forward<Ts>(in_params)...));
    // The answer is read after two frames and a settle, so a popup that needs a frame to come up
    // is judged once it has come to rest.
    frames(2);
    settle();
    return popups().is_show(in_index);
  }
  const lang_mgr& lang() { return lang_mgr::instance(); }
  std::string version_line() { return lang().get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION(); }
};

TEST_F(SessionPopupsTest, ReloginShowsItsReasonAndRelogsIn) {
  popups().show(index::RELOGIN, nullptr);  // no list: refused
  frames(3);
  EXPECT_FALSE(popups().is_show(index::RELOGIN));
  // An empty reason is accepted and leaves the plain text. The second opening below passes
  // "time_out login_req", which is added in parentheses on a line of its own.
  ASSERT_TRUE(open_with(index::RELOGIN, std::string()));
  EXPECT_EQ(text(index::RELOGIN, "window/txt_desc"), lang().get_text("ERROR_RELOGIN"));
  popups().remove_item(index::RELOGIN);
  // Cleared after the first opening, so that front() below is the first visibility heard from the
  // second one.
  bar_.heard.clear();
  ASSERT_TRUE(open_with(index::RELOGIN, std::string("time_out login_req")));
  ASSERT_FALSE(bar_.heard.empty());
  EXPECT_FALSE(bar_.heard.front());  // the currency bar hidden as it comes up
  EXPECT_EQ(text(index::RELOGIN, "window/txt_desc"), lang().get_text("ERROR_RELOGIN") + "\n(time_out login_req)");
  EXPECT_EQ(text(index::RELOGIN, "window/txt_version"), version_line());
  EXPECT_FALSE(part(index::RELOGIN, "window/obj_uid_viewer")->active_self());
  engine::ui::click_at({20.0f, 20.0f});  // outside: stays
  settle();
  EXPECT_TRUE(popups().is_show(index::RELOGIN));
  // Puts the session into the state the button has to clear. Without it, need_relogin() would be
  // false at the end even if the tap did nothing.
  ns_network::session::instance().server_error("x");
  ASSERT_TRUE(ns_network::session::instance().need_relogin());
  tap(index::RELOGIN, "window/btn_relogin");
  EXPECT_FALSE(popups().is_show(index::RELOGIN));
  EXPECT_FALSE(ns_network::session::instance().need_relogin());  // the relogin reset the session
}

TEST_F(SessionPopupsTest, ServerExceptionTitlesFollowTheTypeAndExitQuitsOnce) {
  // A null desc_key marks the row whose given text must appear as it is. The other rows pass an
  // empty text and expect the type's own description: MAINTENANCE shows "Back at 10:00" when given
  // it, and MAINTENANCE_DESC when given "".
  const struct {
    type kind;
    const char* given;
    const char* title;
    const char* desc_key;
  } cases[] = {
      {type::MAINTENANCE, "Back at 10:00", "MAINTENANCE2", nullptr},
      {type::MAINTENANCE, "", "MAINTENANCE2", "MAINTENANCE_DESC"},
      {type::BAN, "", "BAN", "BAN_DESC"},
      {type::DUPLICATE, "", "DISCONNECT", "DISCONNECT_DESC"},
      {type::NONE, "", "ERROR", "ERROR_NONE"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(open_with(index::SERVER_EXCEPTION, c.kind, std::string(c.given))) << c.title;
    EXPECT_EQ(text(index::SERVER_EXCEPTION, "window/txt_title"), lang().get_text(c.title));
    EXPECT_EQ(text(index::SERVER_EXCEPTION, "window/txt_desc"), c.desc_key ? lang().get_text(c.desc_key) : c.given);
    EXPECT_EQ(text(index::SERVER_EXCEPTION, "window/txt_version"), version_line());
    popups().remove_item(index::SERVER_EXCEPTION);
  }
  EXPECT_FALSE(open_with(index::SERVER_EXCEPTION, type::BAN));  // fewer than two parameters

  ASSERT_TRUE(open_with(index::SERVER_EXCEPTION, type::BAN, std::string()));
  // The back key must leave this dialog standing; the exit button is then pressed on the same
  // dialog.
  back_and_settle();
  EXPECT_TRUE(popups().is_show(index::SERVER_EXCEPTION));
  tap(index::SERVER_EXCEPTION, "window/btn_exit");
  EXPECT_TRUE(game_mgr::instance().did_quit());
  // The second tap needs the dialog to be still held after the first, because tap() fails when the
  // button is gone.
  tap(index::SERVER_EXCEPTION, "window/btn_exit");
  EXPECT_TRUE(held<ns_popup::popup>(index::SERVER_EXCEPTION)->did_click());
}

TEST_F(SessionPopupsTest, UpdateDialogsFillTheVersions) {
  // The language is chosen before the texts are initialised, and it is fixed to English because
  // the description below is compared with a literal English sentence.
  game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
  lang_mgr::instance().init(true);
  // The version passed in looks like a placeholder itself. It must come out as (9.9.{1}), so text
  // that was filled in may not be filled in a second time.
  ASSERT_TRUE(open_with(index::UPDATE, std::string("9.9.{1}")));
  EXPECT_EQ(text(index::UPDATE, "window/txt_desc"),
            "This version (" + conf::CLIENT_VERSION() + ") is older than the account's version (9.9.{1}).");
  EXPECT_EQ(text(index::UPDATE, "window/txt_help"),
            lang().get_text("UPDATE_MUST") + "\n" + lang().get_text("UPDATE_HELP_GOOGLE"));
  EXPECT_EQ(text(index::UPDATE, "window/btn_update/Text"), lang().get_text("UPDATE_GOOGLE"));
  EXPECT_TRUE(part(index::UPDATE, "window/btn_update_os")->active_self());
  popups().remove_item(index::UPDATE);

  const std::string desc = lang().get_text("UPDATE_DESC") + "\n<color=#CC0000>" +
                           game_info_mgr::instance().str_version() + "</color>";
  // Unlike UPDATE, this dialog opens without parameters: the version in its description is the one
  // game_info_mgr holds.
  ASSERT_TRUE(open_with(index::UPDATE_MAJOR));
  EXPECT_EQ(text(index::UPDATE_MAJOR, "window/txt_desc"), desc);
  back_and_settle();
  EXPECT_TRUE(popups().is_show(index::UPDATE_MAJOR));
  popups().remove_item(index::UPDATE_MAJOR);
  ASSERT_TRUE(open_with(index::UPDATE_MINOR));
  EXPECT_EQ(text(index::UPDATE_MINOR, "window/txt_help"), lang().get_text("UPDATE_HELP_GOOGLE"));
  back_and_settle();  // the only one the back key closes
  EXPECT_FALSE(popups().is_show(index::UPDATE_MINOR));
}

TEST_F(SessionPopupsTest, SavingCannotBeDismissedBeforeTheUploadSucceeds) {
  ASSERT_TRUE(open_with(index::SAVE_ING));
  EXPECT_EQ(text(index::SAVE_ING, "window/txt_desc"), lang().get_text("SAVE_ING") + "\n" + lang().get_text("WAIT_NOTICE"));
  EXPECT_FALSE(part(index::SAVE_ING, "window/btn_confirm")->active_self());
  // Both ways of dismissing are tried while the upload is pending, the back key and a click
  // outside the window, and neither may close the dialog.
  back_and_settle();
  engine::ui::click_at({20.0f, 20.0f});
  settle();
  EXPECT_TRUE(popups().is_show(index::SAVE_ING));
  // No frame runs between this event and the checks, so the dialog has to change its text and show
  // its button within the dispatch itself.
  game_event_mgr::instance().dispatch_save_to_server_succ();
  EXPECT_EQ(text(index::SAVE_ING, "window/txt_desc"), lang().get_text("SAVE_SUCC"));
  ASSERT_TRUE(part(index::SAVE_ING, "window/btn_confirm")->active_self());
  tap(index::SAVE_ING, "window/btn_confirm");
  EXPECT_FALSE(popups().is_show(index::SAVE_ING));
}

TEST_F(SessionPopupsTest, SaveConfirmationsNeedTheirParameters) {
  EXPECT_FALSE(open_with(index::SERVER_SAVE_CONFIRM));  // never shown
  auto brief = std::make_shared<ns_record::record_brief_data>();
  // Three parameters are needed: brief, save text and time. This call lacks the time, and the next
  // has all three but an empty save text; each is refused.
  EXPECT_FALSE(open_with(index::SERVER_LOAD_CONFIRM, brief, std::string("text")));
  EXPECT_FALSE(open_with(index::SERVER_LOAD_CONFIRM, brief, std::string(), std::string("t")));
  ASSERT_TRUE(open_with(index::SERVER_LOAD_CONFIRM, brief, std::string("text"), std::string("2026-01-02 03:04:05 UTC")));
  EXPECT_EQ(text(index::SERVER_LOAD_CONFIRM, "window/txt_desc"),
            lang().get_text("SERVER_LOAD_CONFIRM_TITLE") + "\n" + lang().get_text("SAVE_TIME") +
                " : 2026-01-02 03:04:05 UTC");
}

}  // namespace
