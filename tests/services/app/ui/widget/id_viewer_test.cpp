#include "src/services/app/ui/widget/id_viewer.h"

#include <string>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/widget/nickname_viewer.h"
#include "src/services/app/ui/widget/uid_viewer.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace {

class id_viewer_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    engine::application::set_clipboard_hooks(
        {[this] { return clipboard_; }, [this](const std::string& in_text) { clipboard_ = in_text; }});
  }
  void TearDown() override {
    engine::application::set_clipboard_hooks({});
    app_fixture::TearDown();
  }
  // The viewer as its template makes it: the text set before it wakes.
  template <class T>
  T* make(engine::ui::text** out_txt) {
    engine::game_object* root = engine::game_object::create(T::TAG);
    root->set_active(false);
    *out_txt = engine::game_object::create("txt", root)->add_component<engine::ui::text>();
    auto* viewer = root->add_component<T>();
    viewer->set_txt(*out_txt);
    root->set_active(true);
    return viewer;
  }
  std::string clipboard_;
};

// Each viewer shows its label and the shown form of its value, copies the raw value, and hides
// itself while the value is empty.
TEST_F(id_viewer_test, shows_the_labelled_value_copies_the_raw_one_and_hides_when_empty) {
  auto& info = game_info_mgr::instance();
  info.set_nickname("");
  info.set_uid("");
  engine::ui::text* nick_txt = nullptr;
  engine::ui::text* uid_txt = nullptr;
  nickname_viewer* nick = make<nickname_viewer>(&nick_txt);
  uid_viewer* uid = make<uid_viewer>(&uid_txt);
  EXPECT_FALSE(nick->game_obj().active_self());
  EXPECT_FALSE(uid->game_obj().active_self());

  info.set_nickname("hero");
  info.set_uid("12345678");
  EXPECT_TRUE(nick->refresh());
  EXPECT_TRUE(uid->refresh());
  const lang_mgr& lang = lang_mgr::instance();
  EXPECT_EQ(nick_txt->get_text(), lang.get_text("NICKNAME") + " : hero");
  ASSERT_NE(info.uid_seperate(), "12345678");
  EXPECT_EQ(uid_txt->get_text(), lang.get_text("USER_ID") + " : " + info.uid_seperate());

  nick->onCopyClick();
  EXPECT_EQ(clipboard_, "hero");
  uid->onCopyClick();
  EXPECT_EQ(clipboard_, "12345678");  // not the grouped form on screen

  nick->set_txt(nullptr);
  EXPECT_FALSE(nick->refresh());  // no text to write: nothing shown
}

}  // namespace
