// The game in a real window: an X server of its own (Xvfb, started here on a display number it
// picks itself), the login-to-campaign path with a message popup on top, and the screenshot's
// pixels (the gacha's result popup among them). Skipped only when Xvfb is not installed or cannot
// start (scripts/setup installs it).
// The window draws through SDL's software path and without a desktop bus, as on a bare X
// server: Mesa's software GL driver and the bus library keep allocations until exit, which the
// leak checker would report against system libraries.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/finger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/png.h"
#include "src/model/battle/objects/effect/ui/damage_effect_list.h"
#include "src/model/battle/scene_game/ui/hud.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/main/login_stand_in.h"
#include "src/features/login/ui/loading_gauge.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/ui/overview/dungeon_overview.h"
#include "src/features/dungeon/ui/select/dungeon_select.h"
#include "src/features/shop/ui/manage/shop_manage.h"
#include "src/features/trophy/local_data.h"
#include "src/features/shop/ui/manage/starstone/part_starstone.h"
#include "tests/engine/window/xvfb_server.h"

namespace {

// A left press and release pushed into the window's event queue at a screen point, as a player's
// click. Window pixels count from the top of the 768-pixel window; the screen's points from the
// bottom.
void push_mouse_click(engine::vec2 in_screen) {
  for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(in_screen.x);
    e.button.y = 768 - static_cast<int>(in_screen.y);
    SDL_PushEvent(&e);
  }
}

// Opens the message popup once the campaign scene has started (a scene's start drops the popups
// asked for before it), and ends the run half a second after its fade-in finished, so a slow,
// loaded machine still takes the picture with the popup fully shown.
class popup_opener final : public engine::component {
 protected:
  void update() override {
    auto& popups = ns_popup::popup_mgr::instance();
    if (app().active_scene() != "game") return;
    if (!asked_) {
      if (++frames_in_game_ >= 3) asked_ = popups.show_common_popup("Notice 안내", "The campaign goes on.");
      return;
    }
    const ns_popup::popup* p = popups.get_item(ns_popup::popup_enum::index::COMMON_POPUP);
    if (!p || p->state() != ns_popup::popup_enum::state::NORMAL) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ >= 0.5) {
      shown_in_game = true;
      app().quit();
    }
  }

 public:
  static inline bool shown_in_game = false;

 private:
  bool asked_ = false;
  int frames_in_game_ = 0;
  double shown_at_ = -1.0;
};

// Ends a new player's run at one of the login's sights: the title with the loading gauge at the
// server steps (the login after the story: a new player's first pass shows no title), or the
// opening story's first page half a second after it faded in.
class login_watcher final : public engine::component {
 public:
  enum class sight { gauge, story };
  explicit login_watcher(sight in_sight) : sight_(in_sight) {}
  static inline bool seen = false;

 protected:
  void update() override {
    if (sight_ == sight::gauge) {
      engine::game_object* gauge = app().find("loading_gauge");
      auto* g = gauge ? gauge->get_component<ns_scene_login::loading_gauge>() : nullptr;
      engine::game_object* name = app().find("title");
      if (app().active_scene() == "login" && g && g->percent() >= 35 && name && name->active_in_hierarchy() &&
          ++frames_ >= 2) {
        seen = true;
        app().quit();
      }
      return;
    }
    const ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::STORY_VIEWER);
    if (!p || !ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::STORY_VIEWER) ||
        p->state() != ns_popup::popup_enum::state::NORMAL) {
      return;
    }
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ >= 0.5) {
      seen = true;
      app().quit();
    }
  }

 private:
  sight sight_;
  int frames_ = 0;
  double shown_at_ = -1.0;
};

// Clicks the boss challenge with the mouse, as a player does (a left press and release pushed
// into the window's event queue at the button's place) as soon as a normal wave's fight shows it,
// then ends the run once the boss gauge shows and the boss fight's damage numbers float, so the
// picture shows the boss wave.
class boss_challenger final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    engine::game_object* canvas = app().find(ns_scene_game::hud_builder::CANVAS_NAME);
    auto* hud = canvas ? canvas->get_component<ns_scene_game::hud>() : nullptr;
    if (!hud) return;
    const bool boss_wave = ns_stage::stage_info_mgr::instance().current_wave() >= 10;
    if (!boss_wave) {
      // A click that came while the fight was not yet taking taps is tried again a second later.
      ns_scene_game::boss_battle* group = hud->boss_battle_group();
      if (!group || !group->is_show() || app().unscaled_time() - clicked_at_ < 1.0) return;
      click_with_mouse(engine::ui::screen_point_of(group->btn()->game_obj()));
      clicked_at_ = app().unscaled_time();
      return;
    }
    engine::game_object* numbers_obj = app().find("damage_effect_list");
    auto* numbers = numbers_obj ? numbers_obj->get_component<ns_effect::damage_effect_list>() : nullptr;
    if (!hud->boss_gauge()->game_obj().active_self() || !numbers || numbers->items().empty()) return;
    if (seen_at_ < 0.0) seen_at_ = app().unscaled_time();
    if (app().unscaled_time() - seen_at_ >= 0.3) {
      boss_shown = true;
      app().quit();
    }
  }

  void click_with_mouse(engine::vec2 in_screen) {
    push_mouse_click(in_screen);
    clicked = true;
  }

 public:
  static inline bool boss_shown = false;
  static inline bool clicked = false;

 private:
  double seen_at_ = -1.0;
  double clicked_at_ = -10.0;
};

// Clicks a button of the campaign's HUD with the mouse once the fight takes taps, then ends the run
// half a second after the popup it opens finished fading in.
class hud_popup_opener final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    auto& popups = ns_popup::popup_mgr::instance();
    const ns_popup::popup* p = popups.get_item(target);
    if (!p) {
      engine::game_object* btn = app().find(button);
      if (!btn || app().unscaled_time() - clicked_at_ < 1.0) return;
      const engine::vec2 at = engine::ui::screen_point_of(*btn);
      push_mouse_click(at);
      clicked_at_ = app().unscaled_time();
      return;
    }
    if (p->state() != ns_popup::popup_enum::state::NORMAL) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ >= 0.5) {
      shown = true;
      if (on_shown) on_shown(*p);
      app().quit();
    }
  }

 public:
  static inline bool shown = false;
  // Called with the popup as it stands, before the picture is taken.
  static inline std::function<void(const ns_popup::popup&)> on_shown;
  // The popup to open and the HUD button that opens it.
  static inline ns_popup::popup_enum::index target = ns_popup::popup_enum::index::HERO_MANAGE;
  static inline const char* button = "btn_hero";

 private:
  double clicked_at_ = -10.0;
  double shown_at_ = -1.0;
};

// Opens the shop from the HUD's shop button with the mouse, then clicks its star-stone tab, and
// ends the run half a second after that page's rows are drawn, noting the first row's title box
// in window pixels (from the top).
class shop_starstone_opener final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    auto& popups = ns_popup::popup_mgr::instance();
    auto* shop = dynamic_cast<ns_shop::manage::shop_manage*>(popups.get_item(ns_popup::popup_enum::index::SHOP_MANAGE));
    if (!shop) {
      click_again_at("btn_shop", app().find("btn_shop"));
      return;
    }
    if (shop->state() != ns_popup::popup_enum::state::NORMAL) return;
    if (shop->part()->current_type() != ns_shop::shop_mgr::manage_type::STARSTONE) {
      const engine::transform* tab = shop->transform().find("contents/tab/item_starstone");
      click_again_at("item_starstone", tab ? &tab->game_obj() : nullptr);
      return;
    }
    auto* page = dynamic_cast<ns_shop::manage::starstone::part_starstone*>(
        shop->part()->get_part(ns_shop::shop_mgr::manage_type::STARSTONE));
    auto* rows = page ? page->get_list() : nullptr;
    if (!rows || rows->data_count() == 0) return;
    auto* first = rows->get_item_using_data((*rows->data_items())[0]);
    if (!first || !first->txt_title()) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ < 0.5) return;
    const engine::rect r = engine::ui::rect_transform::of(first->txt_title()->game_obj()).world_rect();
    title_box = {static_cast<int>(r.x), 768 - static_cast<int>(r.y + r.height), static_cast<int>(r.x + r.width),
                 768 - static_cast<int>(r.y)};
    title = first->txt_title()->get_text();
    shown = true;
    app().quit();
  }

  // A left press and release at the object's place, once a second until it takes.
  void click_again_at(const char* in_what, engine::game_object* in_obj) {
    if (!in_obj || app().unscaled_time() - clicked_at_ < 1.0) return;
    const engine::vec2 at = engine::ui::screen_point_of(*in_obj);
    push_mouse_click(at);
    clicked.push_back(in_what);
    clicked_at_ = app().unscaled_time();
  }

 public:
  static inline bool shown = false;
  static inline std::vector<std::string> clicked;
  static inline std::string title;
  // The first row's title: left, top, right, bottom.
  static inline std::array<int, 4> title_box{};

 private:
  double clicked_at_ = -10.0;
  double shown_at_ = -1.0;
};

// Waits in the campaign until the fight of a wave runs and the HUD's panels have come in, then
// notes every drawn HUD picture and text whose rectangle leaves the window, and ends the run.
class hud_fit_checker final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    engine::game_object* canvas = app().find(ns_scene_game::hud_builder::CANVAS_NAME);
    auto* hud = canvas ? canvas->get_component<ns_scene_game::hud>() : nullptr;
    ns_scene_game::boss_battle* group = hud ? hud->boss_battle_group() : nullptr;
    if (!group || !group->is_show()) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ < 1.0) return;  // the panels' slide-in is over
    screen = {static_cast<float>(engine::screen::width()), static_cast<float>(engine::screen::height())};
    for (engine::ui::graphic* g : canvas->get_components_in_children<engine::ui::graphic>(false)) {
      if (!g->is_active_and_enabled()) continue;
      const engine::rect r = engine::ui::rect_transform::of(g->game_obj()).world_rect();
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      ++checked;
      if (r.x < -1.0f || r.y < -1.0f || r.x + r.width > screen.x + 1.0f || r.y + r.height > screen.y + 1.0f) {
        outside.push_back(g->game_obj().name());
      }
    }
    app().quit();
  }

 public:
  static inline engine::vec2 screen{};
  static inline int checked = 0;
  static inline std::vector<std::string> outside;

 private:
  double shown_at_ = -1.0;
};

// Shows a trophy draw's results a second into the campaign (a scene's start drops the popups
// asked for before it), and ends the run half a second after the reveal has ended.
class result_opener final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    if (entered_at_ < 0.0) entered_at_ = app().unscaled_time();
    auto& popups = ns_popup::popup_mgr::instance();
    auto* p = dynamic_cast<ns_pick::result::pick_result*>(popups.get_item(ns_popup::popup_enum::index::PICK_RESULT));
    if (!p) {
      if (!asked_ && app().unscaled_time() - entered_at_ >= 1.0) asked_ = ns_pick::pick_mgr::instance().show_result(
          ns_pick::pick_enum::index::TROPHY, draw());
      return;
    }
    if (p->state() != ns_popup::popup_enum::state::NORMAL || p->is_ani_running()) return;
    if (done_at_ < 0.0) done_at_ = app().unscaled_time();
    if (app().unscaled_time() - done_at_ >= 0.5) {
      shown = p->grid()->data_count();
      app().quit();
    }
  }

 public:
  // The entries the grid held when the picture was taken.
  static inline int shown = 0;

 private:
  // Eleven trophies, every table row in turn.
  static std::vector<std::shared_ptr<ns_reward::reward_data>> draw() {
    std::vector<std::shared_ptr<ns_reward::reward_data>> out;
    const auto* keys = ns_trophy::local_data::instance().index_list();
    for (int i = 0; keys && !keys->empty() && i < 11; ++i) {
      out.push_back(std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::TROPHY,
                                                             (*keys)[static_cast<std::size_t>(i) % keys->size()], 1));
    }
    return out;
  }
  double entered_at_ = -1.0;
  double done_at_ = -1.0;
  bool asked_ = false;
};

// Sum of the channel differences between two pixels.
int distance(const std::uint8_t* a, const std::uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Pixels of a box (left, top, right, bottom, from the top) far from its top left corner's colour:
// glyphs drawn on a plain ground. -1 for an empty box.
int glyphs_in(const engine::rgba_image& in_shot, const std::array<int, 4>& in_box) {
  const auto [x0, y0, x1, y1] = in_box;
  if (x1 <= x0 || y1 <= y0) return -1;
  const std::uint8_t* ground = in_shot.at(x0 + 1, y0 + 1);
  int glyph = 0;
  for (int y = std::max(0, y0); y < std::min(in_shot.height, y1); ++y) {
    for (int px = std::max(0, x0); px < std::min(in_shot.width, x1); ++px) {
      glyph += distance(in_shot.at(px, y), ground) > 120 ? 1 : 0;
    }
  }
  return glyph;
}

// Opens the dungeon select popup from the HUD's dungeon button with the mouse, clicks its dwarf
// cell, and ends the run half a second after the dwarf overview stands, noting its level text's
// box in window pixels (from the top).
class dwarf_overview_opener final : public engine::component {
 protected:
  void update() override {
    if (app().active_scene() != "game") return;
    auto& popups = ns_popup::popup_mgr::instance();
    using index = ns_popup::popup_enum::index;
    auto* overview = dynamic_cast<ns_dungeon::overview::dungeon_overview_dwarf*>(popups.get_item(index::DUNGEON_OVERVIEW_DWARF));
    if (!overview) {
      auto* select = dynamic_cast<ns_dungeon::select::dungeon_select*>(popups.get_item(index::DUNGEON_SELECT));
      if (!select) {
        click_again_at("btn_dungeon", app().find("btn_dungeon"));
        return;
      }
      if (select->state() != ns_popup::popup_enum::state::NORMAL) return;
      auto* page = dynamic_cast<ns_dungeon::select::part_select*>(select->part()->get_part(ns_dungeon::select::tab_type::DUNGEON));
      auto* cell = page && page->get_list() ? page->get_list()->GetItemType(0) : nullptr;
      click_again_at("dwarf", cell ? &cell->game_obj() : nullptr);
      return;
    }
    if (overview->state() != ns_popup::popup_enum::state::NORMAL || !overview->input() || !overview->input()->txt()) return;
    if (shown_at_ < 0.0) shown_at_ = app().unscaled_time();
    if (app().unscaled_time() - shown_at_ < 0.5) return;
    const engine::rect r = engine::ui::rect_transform::of(overview->input()->txt()->game_obj()).world_rect();
    lv_box = {static_cast<int>(r.x), 768 - static_cast<int>(r.y + r.height), static_cast<int>(r.x + r.width),
              768 - static_cast<int>(r.y)};
    lv_text = overview->input()->txt()->get_text();
    shown = true;
    app().quit();
  }

  void click_again_at(const char* in_what, engine::game_object* in_obj) {
    if (!in_obj || app().unscaled_time() - clicked_at_ < 1.0) return;
    push_mouse_click(engine::ui::screen_point_of(*in_obj));
    clicked.push_back(in_what);
    clicked_at_ = app().unscaled_time();
  }

 public:
  static inline bool shown = false;
  static inline std::vector<std::string> clicked;
  static inline std::string lv_text;
  // The level text: left, top, right, bottom.
  static inline std::array<int, 4> lv_box{};

 private:
  double clicked_at_ = -10.0;
  double shown_at_ = -1.0;
};

class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tw_window_run_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Without a display unless a test starts its own.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    std::filesystem::remove_all(dir_);
  }
  // A new player's run in a window (under the caller's virtual display) that presses that HUD
  // button until its popup stands, then ends with a screenshot in the test's folder.
  int open_popup_in_window(const char* in_button, ns_popup::popup_enum::index in_popup, const std::string& in_shot,
                           std::ostringstream& out_log,
                           std::function<void(const ns_popup::popup&)> in_on_shown = nullptr) {
    tenthwave::run_options o;
    o.display = tenthwave::display_mode::window;
    o.seconds = 600.0;  // a guard only: the opener ends the run once the popup shows
    o.seconds_given = true;
    o.data_dir = (dir_ / "data").string();
    o.screenshot = (dir_ / in_shot).string();
    hud_popup_opener::shown = false;
    hud_popup_opener::on_shown = in_on_shown;
    hud_popup_opener::target = in_popup;
    hud_popup_opener::button = in_button;
    const int rc = tenthwave::run_game(o, out_log, [&out_log](engine::app&) {
      auto* holder = engine::game_object::create("hud_popup_opener");
      holder->dont_destroy_on_load();
      holder->add_component<hud_popup_opener>();
      // The new player's answers on the way in, as in the campaign run.
      holder->add_component<tenthwave::login_stand_in>(out_log)->set_acts_for_player(true);
    });
    hud_popup_opener::on_shown = nullptr;
    if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
      std::error_code ignored;
      std::filesystem::copy_file(dir_ / in_shot, keep, std::filesystem::copy_options::overwrite_existing, ignored);
    }
    return rc;
  }

  std::filesystem::path dir_;
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(WindowRunTest, TheCampaignAndAPopupShowInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the popup's opener ends the run once the popup shows
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "shot.png").string();
  std::ostringstream log;
  popup_opener::shown_in_game = false;
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("popup_opener");
    holder->dont_destroy_on_load();
    holder->add_component<popup_opener>();
    // The new player's answers on the way in (the story, the terms, the nickname, the touch), as
    // a headless run gives them.
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  EXPECT_NE(log.str().find("tenthwave window"), std::string::npos) << log.str();
  EXPECT_TRUE(popup_opener::shown_in_game) << log.str();  // in the campaign scene, fully faded in

  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::error_code ignored;
    std::filesystem::copy_file(dir_ / "shot.png", keep, std::filesystem::copy_options::overwrite_existing, ignored);
  }
  const auto shot = engine::png::read_file(dir_ / "shot.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  ASSERT_EQ(shot->height, 768);
  // The popup's window (640 x 400 at the centre) stands out from the darkened screen around it.
  const std::uint8_t* corner = shot->at(20, 20);
  const std::uint8_t* window = shot->at(680, 460);  // between the text and the buttons
  EXPECT_GT(distance(window, corner), 60);
  // The title's box (600 x 50, its top 184 pixels above the centre) holds glyphs: pixels that
  // are neither the window's colour nor blended into it.
  int glyph = 0;
  for (int y = 199; y < 249; ++y) {
    for (int x = 380; x < 980; ++x) glyph += distance(shot->at(x, y), window) > 120 ? 1 : 0;
  }
  EXPECT_GT(glyph, 40);
  EXPECT_LT(glyph, 600 * 50 / 2);  // glyphs, not a filled box
}

TEST_F(WindowRunTest, TheBossWaveShowsTheHudBossGaugeDamageNumbersAndGoodsBar) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the challenger ends the run once the boss fight shows
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "boss.png").string();
  std::ostringstream log;
  boss_challenger::boss_shown = false;
  boss_challenger::clicked = false;
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("boss_challenger");
    holder->dont_destroy_on_load();
    holder->add_component<boss_challenger>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(boss_challenger::clicked) << log.str();
  EXPECT_TRUE(boss_challenger::boss_shown) << log.str();  // the mouse's click started the boss wave
  const auto shot = engine::png::read_file(dir_ / "boss.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  // A copy to look at, when asked for.
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir_ / "boss.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  // The boss gauge's hit-point bar (420 x 30, centred 40 px right of the screen's middle and
  // 255 px above it) is drawn reddish over the dark gauge; the goods bar's gold picture (44 x 44,
  // 55 px left of the first counter's centre, 30 px under the top edge) stands out from the sky.
  int red = 0;
  for (int px = 560; px < 880; px += 4) {
    const std::uint8_t* p = shot->at(px, 384 - 255);
    red += (p[0] > p[1] + 30 && p[0] > p[2] + 30) ? 1 : 0;
  }
  EXPECT_GT(red, 10);
  const std::uint8_t black[3] = {0, 0, 0};
  EXPECT_GT(distance(shot->at(80 - 55, 30), black), 30);  // the gold counter's picture
}

TEST_F(WindowRunTest, TheHeroButtonOpensTheHeroManagePopupInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  std::ostringstream log;
  const int rc = open_popup_in_window("btn_hero", ns_popup::popup_enum::index::HERO_MANAGE, "hero.png", log);
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(hud_popup_opener::shown) << log.str();
  const auto shot = engine::png::read_file(dir_ / "hero.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  // The popup's window (1120 x 760 at the centre) stands out from the darkened screen beside it,
  // and the overview's name line (440 x 40, 320 px above the centre, 290 px left of it) holds
  // glyphs.
  const std::uint8_t* corner = shot->at(40, 384);
  const std::uint8_t* window = shot->at(680, 384);
  EXPECT_GT(distance(window, corner), 30);
  const std::uint8_t* panel = shot->at(390 - 200, 384 - 200);
  int glyph = 0;
  for (int y = 384 - 340 - 20 + 20; y < 384 - 340 + 20 + 20; ++y) {
    for (int px = 390 - 220; px < 390 + 220; ++px) glyph += distance(shot->at(px, y), panel) > 120 ? 1 : 0;
  }
  EXPECT_GT(glyph, 20);
}

// The HUD's mission button opens the mission popup in a real window, over the darkened stage.
TEST_F(WindowRunTest, TheMissionButtonOpensTheMissionPopupInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  std::ostringstream log;
  // The daily page's list and the popup's window as drawn (screen points, from the bottom).
  engine::rect list{};
  engine::rect window{};
  const auto measure = [&](const ns_popup::popup& in_popup) {
    const engine::transform* page = in_popup.transform().find("contents/part_mission_daily/list");
    const engine::transform* frame = in_popup.transform().find("window");
    if (page) list = engine::ui::rect_transform::of(page->game_obj()).world_rect();
    if (frame) window = engine::ui::rect_transform::of(frame->game_obj()).world_rect();
  };
  const int rc =
      open_popup_in_window("btn_mission", ns_popup::popup_enum::index::MISSION_MANAGE, "mission.png", log, measure);
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(hud_popup_opener::shown) << log.str();
  const auto shot = engine::png::read_file(dir_ / "mission.png");
  ASSERT_TRUE(shot) << log.str();
  // The popup's window at the centre stands out from the darkened corner.
  EXPECT_GT(distance(shot->at(shot->width / 2, shot->height / 2), shot->at(20, 20)), 30);

  // The daily list has more rows than its view holds: the band of the window below the view
  // shows the window's own colour across the list's width, no row spilling into it.
  ASSERT_GT(list.height, 0.0f) << log.str();
  ASSERT_GT(list.y - window.y, 20.0f);
  const int band = shot->height - static_cast<int>((list.y + window.y) / 2.0f);
  const std::uint8_t* plain = shot->at(static_cast<int>(window.x) + 20, band);
  int spilled = 0;
  for (int x = static_cast<int>(list.x); x < static_cast<int>(list.x + list.width); x += 4) {
    spilled += distance(shot->at(x, band), plain) > 12 ? 1 : 0;
  }
  EXPECT_EQ(spilled, 0) << "row pixels below the list's view, at row " << band;
}

// The HUD's attendance button opens the attendance popup in a real window: its normal tab with the
// twenty days, each day's line drawn.
TEST_F(WindowRunTest, TheAttendanceButtonOpensTheAttendancePopupInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  std::ostringstream log;
  engine::rect first_day{};
  const auto measure = [&](const ns_popup::popup& in_popup) {
    const engine::transform* day = in_popup.transform().find("contents/part_normal/list");
    if (day) first_day = engine::ui::rect_transform::of(day->game_obj()).world_rect();
  };
  const int rc = open_popup_in_window("btn_attendance", ns_popup::popup_enum::index::ATTENDANCE_MANAGE,
                                      "attendance.png", log, measure);
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(hud_popup_opener::shown) << log.str();
  const auto shot = engine::png::read_file(dir_ / "attendance.png");
  ASSERT_TRUE(shot) << log.str();
  // The popup's window stands out from the darkened corner, and the first line of days (the
  // list's top 28 px, from its left) holds glyphs.
  EXPECT_GT(distance(shot->at(shot->width / 2, shot->height / 2), shot->at(20, 20)), 30);
  ASSERT_GT(first_day.width, 0.0f) << log.str();
  const int top = shot->height - static_cast<int>(first_day.y + first_day.height);
  const std::uint8_t* ground = shot->at(static_cast<int>(first_day.x) + 2, top + 30);
  int glyph = 0;
  for (int y = top; y < top + 28; ++y) {
    for (int px = static_cast<int>(first_day.x); px < static_cast<int>(first_day.x + first_day.width); ++px) {
      glyph += distance(shot->at(px, y), ground) > 120 ? 1 : 0;
    }
  }
  EXPECT_GT(glyph, 20);
}

// The HUD's shop button opens the shop, whose star-stone tab a mouse click shows: its rows with
// their titles drawn in the window.
TEST_F(WindowRunTest, TheShopOpensFromTheHudAndShowsTheStarStoneTabInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the opener ends the run once the tab shows
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "shop.png").string();
  std::ostringstream log;
  shop_starstone_opener::shown = false;
  shop_starstone_opener::clicked.clear();
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("shop_starstone_opener");
    holder->dont_destroy_on_load();
    holder->add_component<shop_starstone_opener>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(shop_starstone_opener::shown) << log.str();
  ASSERT_FALSE(shop_starstone_opener::clicked.empty());
  EXPECT_EQ(shop_starstone_opener::clicked.front(), "btn_shop");
  EXPECT_EQ(shop_starstone_opener::clicked.back(), "item_starstone");
  EXPECT_FALSE(shop_starstone_opener::title.empty());
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir_ / "shop.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  const auto shot = engine::png::read_file(dir_ / "shop.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  // The shop's window stands out from the darkened corner, and the first row's title holds glyphs.
  EXPECT_GT(distance(shot->at(680, 384), shot->at(20, 20)), 30);
  EXPECT_GT(glyphs_in(*shot, shop_starstone_opener::title_box), 10) << shop_starstone_opener::title;
}

// The HUD's dungeon button opens the select popup, whose dwarf cell a mouse click opens: the dwarf
// overview with its level text drawn in the window.
TEST_F(WindowRunTest, TheDungeonButtonLeadsToTheDwarfOverviewInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the opener ends the run once the overview shows
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "dwarf.png").string();
  std::ostringstream log;
  dwarf_overview_opener::shown = false;
  dwarf_overview_opener::clicked.clear();
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("dwarf_overview_opener");
    holder->dont_destroy_on_load();
    holder->add_component<dwarf_overview_opener>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_TRUE(dwarf_overview_opener::shown) << log.str();
  ASSERT_FALSE(dwarf_overview_opener::clicked.empty());
  EXPECT_EQ(dwarf_overview_opener::clicked.front(), "btn_dungeon");
  EXPECT_EQ(dwarf_overview_opener::clicked.back(), "dwarf");
  EXPECT_NE(dwarf_overview_opener::lv_text.find(ns_dungeon::dungeon_mgr::instance().str_name(ns_dungeon::dungeon_enum::index::DWARF)),
            std::string::npos);
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir_ / "dwarf.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  const auto shot = engine::png::read_file(dir_ / "dwarf.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  // The overview's window stands out from the darkened corner, and the level text holds glyphs.
  EXPECT_GT(distance(shot->at(680, 384), shot->at(20, 20)), 30);
  EXPECT_GT(glyphs_in(*shot, dwarf_overview_opener::lv_box), 10) << dwarf_overview_opener::lv_text;
}

// A new player's way in, in the window: the title and the loading gauge, then the opening
// story's first page with its picture and its line.
TEST_F(WindowRunTest, TheLoginShowsTheTitleAndGaugeAndANewPlayerTheStory) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;
  const auto run_to = [&](login_watcher::sight in_sight, const std::string& in_shot) {
    tenthwave::run_options o;
    o.display = tenthwave::display_mode::window;
    o.seconds = 600.0;  // a guard only: the watcher ends the run at its sight
    o.seconds_given = true;
    o.data_dir = (dir_ / ("data_" + in_shot)).string();
    o.screenshot = (dir_ / in_shot).string();
    std::ostringstream log;
    login_watcher::seen = false;
    // A new player each time, whatever ran before in this process.
    tenthwave::composition_root::reset_state();
    const int rc = tenthwave::run_game(o, log, [in_sight, &log](engine::app&) {
      auto* holder = engine::game_object::create("login_watcher");
      holder->dont_destroy_on_load();
      holder->add_component<login_watcher>(in_sight);
      // The story is read for the player on the way to the title.
      if (in_sight == login_watcher::sight::gauge)
        holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
    });
    EXPECT_EQ(rc, 0) << log.str();
    EXPECT_TRUE(login_watcher::seen) << log.str();
    if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
      std::filesystem::copy_file(dir_ / in_shot, std::string(keep) + "." + in_shot,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return engine::png::read_file(dir_ / in_shot);
  };
  // Glyph pixels in a box: neither the box's background nor blended into it.
  const auto glyphs = [](const engine::rgba_image& in_shot, int in_x0, int in_y0, int in_x1, int in_y1,
                         const std::uint8_t* in_ground) {
    int n = 0;
    for (int y = in_y0; y < in_y1; ++y) {
      for (int px = in_x0; px < in_x1; ++px) n += distance(in_shot.at(px, y), in_ground) > 120 ? 1 : 0;
    }
    return n;
  };

  const auto title = run_to(login_watcher::sight::gauge, "title.png");
  ASSERT_TRUE(title);
  ASSERT_EQ(title->width, 1360);
  // The name (900 x 120, centred 180 px above the middle) holds glyphs; the gauge's bar (780 x 24,
  // 250 px below the middle) is filled from its left end, its right end still empty, and its
  // line under it ("Loading..35%"), centred under the bar, holds glyphs in its middle.
  const std::uint8_t* ground = title->at(20, 20);
  EXPECT_GT(glyphs(*title, 230, 144, 1130, 264, ground), 200);
  EXPECT_GT(distance(title->at(300, 634), ground), 60);
  EXPECT_LT(distance(title->at(1060, 634), ground), 20);
  EXPECT_GT(glyphs(*title, 580, 650, 780, 675, ground), 30);
  EXPECT_EQ(glyphs(*title, 290, 650, 500, 675, ground), 0);

  const auto story = run_to(login_watcher::sight::story, "story.png");
  ASSERT_TRUE(story);
  // The first page's picture (900 x 440, 80 px above the middle) in its blue, its name at its
  // centre, and its line under it in glyphs.
  const std::uint8_t* picture = story->at(680, 180);
  EXPECT_GT(picture[2], picture[0] + 30);
  EXPECT_LT(distance(story->at(300, 150), picture), 10);  // one picture across the page
  EXPECT_GT(glyphs(*story, 580, 290, 780, 320, picture), 10);  // the picture's name
  EXPECT_GT(glyphs(*story, 230, 535, 1130, 570, story->at(20, 550)), 40);
}

// On a display smaller than the game's screen the window opens shrunk to fit, its shape kept,
// and the HUD scales with it: every picture and text of the HUD stays inside the window.
TEST_F(WindowRunTest, OnASmallDisplayTheWindowShrinksAndTheWholeHudShows) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error, "1000x560x24")) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 90.0;  // at most: the checker ends the run once the fight's HUD stands
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "small.png").string();
  std::ostringstream log;
  hud_fit_checker::checked = 0;
  hud_fit_checker::outside.clear();
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("hud_fit_checker");
    holder->dont_destroy_on_load();
    holder->add_component<hud_fit_checker>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  ASSERT_GT(hud_fit_checker::checked, 20) << log.str();
  const auto shot = engine::png::read_file(dir_ / "small.png");
  ASSERT_TRUE(shot) << log.str();
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::filesystem::copy_file(dir_ / "small.png", keep, std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_LE(shot->width, 1000);
  EXPECT_LE(shot->height, 560);
  EXPECT_GE(shot->width, 980);  // the game's shape, 1360 x 768, kept
  EXPECT_EQ(hud_fit_checker::screen.x, static_cast<float>(shot->width));
  std::string names;
  for (const std::string& n : hud_fit_checker::outside) names += n + " ";
  EXPECT_TRUE(hud_fit_checker::outside.empty()) << "outside the window: " << names;
}

TEST(WindowOptionsTest, DisplayChoiceAndScreenshot) {
  std::string error;
  auto o = tenthwave::parse_options({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->display, tenthwave::display_mode::automatic);
  EXPECT_FALSE(o->seconds_given);
  o = tenthwave::parse_options({"--window", "--seconds", "2", "--screenshot", "a.png"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->display, tenthwave::display_mode::window);
  EXPECT_TRUE(o->seconds_given);
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(tenthwave::parse_options({"--headless"}, error)->display, tenthwave::display_mode::headless);
  for (const auto& bad :
       std::vector<std::vector<std::string>>{{"--window", "--headless"}, {"--screenshot"}, {"--screenshot", ""}}) {
    EXPECT_FALSE(tenthwave::parse_options(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(WindowRunTest, WithoutADisplayTheRunIsHeadlessSaysSoAndStillTakesTheScreenshot) {
  tenthwave::run_options o;
  o.display = tenthwave::display_mode::automatic;
  o.seconds = 1.0;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "headless.png").string();
  std::ostringstream log;
  ASSERT_EQ(tenthwave::run_game(o, log), 0) << log.str();
  EXPECT_NE(log.str().find("headless run (no display"), std::string::npos) << log.str();
  const auto shot = engine::png::read_file(dir_ / "headless.png");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1360);

  o.display = tenthwave::display_mode::window;  // forced, with nothing to show it on
  o.screenshot.clear();
  std::ostringstream forced;
  EXPECT_EQ(tenthwave::run_game(o, forced), 1);
  EXPECT_NE(forced.str().find("cannot open a window"), std::string::npos) << forced.str();
}

// The gacha's result popup over the campaign in a real window, its grid drawn once the reveal ends.
TEST_F(WindowRunTest, TheGachaResultPopupShowsADrawsGridInARealWindow) {
  window_test::xvfb_server x;
  std::string error;
  if (!x.start(error)) GTEST_SKIP() << error;

  tenthwave::run_options o;
  o.display = tenthwave::display_mode::window;
  o.seconds = 600.0;  // a guard only: the opener ends the run once the reveal has ended
  o.seconds_given = true;
  o.data_dir = (dir_ / "data").string();
  o.screenshot = (dir_ / "pick_result.png").string();
  std::ostringstream log;
  result_opener::shown = 0;
  const int rc = tenthwave::run_game(o, log, [&log](engine::app&) {
    auto* holder = engine::game_object::create("result_opener");
    holder->dont_destroy_on_load();
    holder->add_component<result_opener>();
    holder->add_component<tenthwave::login_stand_in>(log)->set_acts_for_player(true);
  });
  ASSERT_EQ(rc, 0) << log.str();
  EXPECT_EQ(result_opener::shown, 11) << log.str();
  if (const char* keep = std::getenv("TW_KEEP_SCREENSHOT")) {
    std::error_code ignored;
    std::filesystem::copy_file(dir_ / "pick_result.png", keep, std::filesystem::copy_options::overwrite_existing,
                               ignored);
  }

  const auto shot = engine::png::read_file(dir_ / "pick_result.png");
  ASSERT_TRUE(shot) << log.str();
  ASSERT_EQ(shot->width, 1360);
  ASSERT_EQ(shot->height, 768);
  // The popup's window (1000 x 700 at the centre) stands out from the darkened screen beside it.
  const std::uint8_t* corner = shot->at(40, 384);
  const std::uint8_t* window = shot->at(680, 700);  // below the draw buttons, inside the window
  EXPECT_GT(distance(window, corner), 30);
  // The title's box (600 x 50, 310 px above the centre and 150 px left of it) holds glyphs.
  int glyph = 0;
  for (int y = 384 - 310 - 25; y < 384 - 310 + 25; ++y) {
    for (int px = 530 - 300; px < 530 + 300; ++px) glyph += distance(shot->at(px, y), window) > 120 ? 1 : 0;
  }
  EXPECT_GT(glyph, 20);
  EXPECT_LT(glyph, 600 * 50 / 2);
  // The grid's first line (cells 136 px high from 260 px above the centre) differs from the bare
  // window: the cells and their pictures are drawn.
  int drawn = 0;
  for (int y = 384 - 260 + 10; y < 384 - 260 + 126; y += 2) {
    for (int px = 680 - 470; px < 680 + 470; px += 2) drawn += distance(shot->at(px, y), window) > 30 ? 1 : 0;
  }
  EXPECT_GT(drawn, 200);
}

}  // namespace
