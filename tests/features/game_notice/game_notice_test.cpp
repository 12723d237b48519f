// The server notices: the store each answer replaces (keys by place, rows of six, a failed answer
// ignored), the language a notice reads in, the links that may be opened, and the notice popup
// the options popup opens: one request while none is stored, its rows and detail buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "src/features/game_notice/game_notice_connect_mgr.h"
#include "src/features/game_notice/game_notice_info_mgr.h"
#include "src/features/game_notice/game_notice_link.h"
#include "src/features/game_notice/ui/game_notice_manage.h"
#include "src/features/option/ui/option.h"
#include "src/main/composition_root.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/services/net/net_fixture.h"

namespace {

using namespace ns_game_notice;
using items = std::vector<std::string>;
using index = ns_popup::popup_enum::index;

// The helpers reach the notice singletons directly, so the store tests need no network: answer()
// hands a split answer to the handler, and store() reads back what it kept.
game_notice_info_mgr& store() { return game_notice_info_mgr::instance(); }
void answer(const items& in_items) { game_notice_connect_mgr::instance().onNoticeGetAns(&in_items); }
// Gives "-" for a key with no notice, so a missing notice cannot be mistaken for one with an empty
// title.
std::string title_eng(int in_key) {
  const auto n = store().get_item(in_key);
  return n ? n->str_title_eng() : "-";
}

// Item 1 is the result code ("1" for success) and rows start at item 2: Korean title and text,
// English title and text, desktop link, mobile link. The first row fills items 2 to 7, the second
// 8 to 13, and "end" closes the list.
const items TWO = {"", "1", "t0", "d0", "T0", "D0", "https://example.com/a", "", "t1", "d1", "T1", "D1", "", "m1", "end"};

class GameNoticeStoreTest : public ::testing::Test {
 protected:
  // The store is a singleton, so it is reset on both sides of a test; otherwise notices would
  // carry over into the next one.
  void SetUp() override { tenthwave::composition_root::reset_state(); }
  void TearDown() override { tenthwave::composition_root::reset_state(); }
};

TEST_F(GameNoticeStoreTest, EachAnswerReplacesTheNoticesKeyedByTheirPlace) {
  int raised = 0;
  struct counter {
    int* n;
    void on() { ++*n; }
  } c{&raised};
  game_notice_connect_mgr::instance().event_notice_refresh.add(&c, &counter::on);
  answer(TWO);
  EXPECT_EQ(store().index_list(), (std::vector<int>{0, 1}));
  EXPECT_EQ(title_eng(0), "T0");
  EXPECT_EQ(store().get_item(1)->url_mobile(), "m1");
  // No frame has run since the answer, so the event is raised inside the handler itself.
  EXPECT_EQ(raised, 1);
  answer({"", "1", "a", "b", "c", "d", "", "", "end"});
  EXPECT_EQ(store().index_list(), (std::vector<int>{0}));
  EXPECT_EQ(title_eng(0), "c");
  // Key 1 came from the first answer. Its absence shows that the second answer replaced the store
  // and was not merged into it.
  EXPECT_EQ(title_eng(1), "-");
  EXPECT_EQ(store().get_item(-1), nullptr);
  // A failed answer changes nothing; a row cut short is dropped; no rows empty the store quietly.
  answer({"", "-1"});
  EXPECT_EQ(title_eng(0), "c");
  answer({"", "1", "a", "b", "c", "end"});
  EXPECT_TRUE(store().is_empty());
  // Still 2: only the two answers that stored rows raised the event, not the failed one or the one
  // that emptied the store.
  EXPECT_EQ(raised, 2);
  // The event was given the address of a local, so it is removed before c goes out of scope.
  game_notice_connect_mgr::instance().event_notice_refresh.remove(&c, &counter::on);
}

TEST_F(GameNoticeStoreTest, KoreanReadsKoreanAndEveryOtherLanguageEnglish) {
  answer(TWO);
  const auto n = store().get_item(0);
  ASSERT_NE(n, nullptr);
  using lang = lang_enum::lang_type;
  // NONE is in the list too: an unset language reads English.
  for (lang l : {lang::ENG, lang::JP, lang::ZH_CN, lang::ZH_TW, lang::NONE}) {
    EXPECT_EQ(n->str_title(l), "T0");
    EXPECT_EQ(n->str_desc(l), "D0");
  }
  EXPECT_EQ(n->str_title(lang::KR), "t0");
  EXPECT_EQ(n->str_desc(lang::KR), "d0");
  EXPECT_EQ(n->url(), "https://example.com/a");
}

TEST(GameNoticeLinkTest, OnlyWebPagesOpen) {
  struct row {
    const char* url;
    bool open;
  };
  for (const row& r : {row{"https://example.com/n?id=1", true}, row{"http://example.com", true},
                       row{"HTTPS://example.com", false}, row{"", false}, row{"https://", false},
                       row{"mailto:a@example.com", false}, row{"market://details?id=x", false},
                       row{"file:///etc/passwd", false}, row{"javascript:alert(1)", false},
                       row{"/usr/bin/xterm", false}, row{"https://example.com/\n; rm -rf", false},
                       row{" https://example.com", false}}) {
    EXPECT_EQ(is_openable_link(r.url), r.open) << r.url;
  }
}

class GameNoticePopupTest : public net_fixture {
 protected:
  void SetUp() override {
    net_fixture::SetUp();
    tenthwave::composition_root::reset_state();
    // English is set before init so that the texts load in it; the later switch to Japanese then
    // affects the language a notice is read in.
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::ENG);
    ASSERT_TRUE(lang_mgr::instance().init(true));
    // A player reading Japanese (the texts stay English).
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::JP);
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    addresses({"http://127.0.0.1:9"});
    game_info_mgr::instance().set_uid("1234567890123456");
    session().set_access_token(std::string(64, 'a'));
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().init();
    tenthwave::composition_root::reset_state();
    game_info_mgr::instance().set_lang_type(lang_enum::lang_type::KR);
    lang_mgr::instance().reset_for_test();
    net_fixture::TearDown();
  }
  // Runs at least one frame and up to 120, until the popup exists as a T, is shown and did_click()
  // is false. Returns null on timeout or if the item is of another type, so callers assert the
  // result.
  template <class T>
  T* ready(index in_index) {
    for (int i = 0; i < 120; ++i) {
      frames(1);
      auto* p = dynamic_cast<T*>(ns_popup::popup_mgr::instance().get_item(in_index));
      if (p && ns_popup::popup_mgr::instance().is_show(in_index) && !p->did_click()) return p;
    }
    return nullptr;
  }
  // Counts over all the URLs the transport has recorded, so a later call includes earlier
  // requests.
  int notice_requests() const {
    int n = 0;
    for (const std::string& url : transport_.urls()) n += url.find("notice_get_req") != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(GameNoticePopupTest, TheOptionsButtonOpensTheNoticesWhichAreAskedForOnceAndOpenOnlyWebLinks) {
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show(index::OPTION, ns_popup::popup::with(ns_option::option::params{})));
  auto* options = ready<ns_option::option>(index::OPTION);
  ASSERT_NE(options, nullptr);
  options->onNoticeClick();
  auto* p = ready<game_notice_manage>(index::GAME_NOTICE_MANAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(index::OPTION));
  EXPECT_EQ(notice_requests(), 1);
  EXPECT_TRUE(p->get_widgets().txt_empty->game_obj().active_self());
  // The second row's desktop link is a mail address: no detail button, nothing opened.
  items rows = TWO;
  // Item 12 is the second row's desktop link (2 + 6 + 4). Its mobile link "m1" stays, so the
  // missing button below also shows that the mobile link does not stand in here.
  rows[12] = "mailto:a@example.com";
  ASSERT_TRUE(transport_.answer(transport_.last().id, 200, [&] {
    std::string body;
    // Starts at item 1 because each item is written with a "|" before it: the body begins
    // "|1|t0|", and the leading separator stands for the empty item 0.
    for (std::size_t i = 1; i < rows.size(); ++i) body += "|" + rows[i];
    return body;
  }()));
  frames(3);
  const auto& w = p->get_widgets();
  EXPECT_FALSE(w.txt_empty->game_obj().active_self());
  EXPECT_EQ(w.rows[0].txt_title->get_text(), "T0");  // Japanese reads English
  EXPECT_EQ(w.rows[1].txt_desc->get_text(), "D1");
  EXPECT_TRUE(w.rows[0].btn_detail->game_obj().active_self());
  EXPECT_FALSE(w.rows[1].btn_detail->game_obj().active_self());
  // Two notices were answered, so the third row is hidden as a whole.
  EXPECT_FALSE(w.rows[2].root->active_self());
  // Later checks compare against this count, so links opened earlier do not matter.
  const std::size_t opened = engine::application::opened_urls().size();
  // Calls the handler directly although the button is hidden: the handler has to refuse the link
  // by itself.
  p->onDetailClick(1);
  EXPECT_EQ(engine::application::opened_urls().size(), opened);
  p->onDetailClick(0);
  ASSERT_EQ(engine::application::opened_urls().size(), opened + 1);
  EXPECT_EQ(engine::application::opened_urls().back(), "https://example.com/a");
  // Opened again, it shows the stored notices without asking.
  p->onCloseClick();
  frames(30);
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show(index::GAME_NOTICE_MANAGE,
                                                   ns_popup::popup::with(game_notice_manage::params{})));
  // Fetched again rather than reusing the pointer from before the close, which may no longer be
  // the shown popup.
  p = ready<game_notice_manage>(index::GAME_NOTICE_MANAGE);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->get_widgets().rows[0].txt_title->get_text(), "T0");
  // The count covers the whole test, so a request on reopening would make it 2.
  EXPECT_EQ(notice_requests(), 1);
}

}  // namespace
