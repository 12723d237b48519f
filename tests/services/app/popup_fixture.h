// The app fixture plus what popups need: the seven layer roots on a canvas, a clean popup
// manager and back-key stack, the language texts, a stand-in currency bar that records every
// goods_visible it hears, and the toast on screen. test_popup is a minimal screen for registry
// rows whose real screens belong to later subsystems.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/finger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "tests/services/app/app_fixture.h"

// Accepts any non-null list; entry 0, when a bool false, refuses the popup.
class test_popup : public ns_popup::popup {
 public:
  int set_info_count = 0;
  obj_list last_list;
  bool set_info(const obj_list& in_obj_list) override {
    if (!in_obj_list) return false;
    ++set_info_count;
    last_list = in_obj_list;
    // A parameter struct in entry 0 is accepted like any other entry.
    const bool* accept = in_obj_list->empty() ? nullptr : std::any_cast<bool>(&in_obj_list->front());
    return !accept || *accept;
  }

 protected:
  void init() override {}
};

// A screen built by its feature's own code, in the tests of what opens it: it keeps what it was
// last opened (or filled again) with.
class params_stand_in : public ns_popup::popup {
 public:
  obj_list opened_with;
  bool set_info(const obj_list& in_obj_list) override {
    opened_with = in_obj_list;
    return true;
  }
  // The struct it was opened with (popup::with); null before or for another struct.
  template <class Params>
  const Params* params() const {
    return opened_with && !opened_with->empty() ? std::any_cast<Params>(&opened_with->front()) : nullptr;
  }

 protected:
  void init() override {}
};

struct goods_bar {
  std::vector<bool> heard;
  void onVisible(bool in_visible, bool) { heard.push_back(in_visible); }
  bool last() const { return !heard.empty() && heard.back(); }
};

class popup_fixture : public app_fixture {
 protected:
  using index = ns_popup::popup_enum::index;
  using state = ns_popup::popup_enum::state;

  void SetUp() override {
    app_fixture::SetUp();
    engine::input::reset();
    lang_mgr::instance().init(true);
    if (!ns_input_checker::esc_input_checker::instance()) {
      engine::game_object::create("esc_input_checker")->add_component<ns_input_checker::esc_input_checker>();
    }
    esc().reset();
    layers_ = popup_layers::build();
    popups().init();
    game_event_mgr::instance().event_goods_visible.add(&bar_, &goods_bar::onVisible);
  }
  void TearDown() override {
    game_event_mgr::instance().event_goods_visible.remove(&bar_, &goods_bar::onVisible);
    game_info_mgr::instance().set_is_pause(false);
    app_fixture::TearDown();
    ns_popup::popup_mgr::instance().init();
    engine::input::reset();
  }

  static ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
  static ns_input_checker::esc_input_checker& esc() { return *ns_input_checker::esc_input_checker::instance(); }

  // A test_popup template at the row's path: a full-screen dark root and a window inside.
  static void add_test_template(index in_index) {
    auto* row = popups().registry()->get_item(in_index).get();
    ASSERT_NE(row, nullptr);
    engine::templates::add("prefab/popup/" + row->path() + "/" + row->filename(), [](engine::game_object& root) {
      auto& rt = engine::ui::rect_transform::of(root);
      rt.set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
      rt.set_size_delta({0.0f, 0.0f});
      root.add_component<engine::ui::image>();
      root.add_component<engine::ui::canvas_group>();
      auto* window = engine::game_object::create("window", &root);
      auto& wrt = engine::ui::rect_transform::of(*window);
      wrt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
      wrt.set_size_delta({400.0f, 300.0f});
      window->add_component<engine::ui::image>();
      root.add_component<test_popup>();
    });
  }

  // A params_stand_in template at the row's path.
  static void add_stand_in_template(index in_index) {
    auto* row = popups().registry()->get_item(in_index).get();
    ASSERT_NE(row, nullptr);
    engine::templates::add("prefab/popup/" + row->path() + "/" + row->filename(), [](engine::game_object& root) {
      engine::ui::rect_transform::of(root);
      root.add_component<engine::ui::canvas_group>();
      root.add_component<params_stand_in>();
    });
  }

  template <class T = test_popup>
  static T* held(index in_index) {
    return dynamic_cast<T*>(popups().get_item(in_index));
  }

  // Opens through the manager and lets the deferred open and the load run; the fade is left
  // running unless asked to finish.
  void open(index in_index, obj_list in_list = nullptr, bool in_finish_fade = true) {
    if (!in_list) in_list = util_mgr::instance().make_obj_list(true);
    ASSERT_TRUE(popups().show(in_index, in_list));
    frames(2);
    if (in_finish_fade) settle();
  }
  // Long enough for any 0.15 s fade.
  void settle() { frames(12); }
  void back() {
    engine::ui::back_key();
    frames(1);
  }
  void back_and_settle() {
    back();
    settle();
  }
  // The toast on screen once the deferred open has run; "" when none.
  std::string toast() {
    frames(2);
    const auto* shown = held<ns_notice::notice>(index::NOTICE);
    return shown && popups().is_show(index::NOTICE) ? shown->txt()->get_text() : std::string();
  }
  void clear_toast() {
    ns_notice::notice_mgr::instance().hide_notice();
    settle();
  }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  std::vector<index> esc_popups() const {
    std::vector<index> out;
    for (const auto& e : *esc().items()) out.push_back(static_cast<index>(e.sub_index()));
    return out;
  }

  engine::game_object* layers_ = nullptr;
  goods_bar bar_;
};
