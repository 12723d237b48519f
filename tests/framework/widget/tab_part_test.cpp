#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "src/framework/widget/part_abstract.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/ui/widget/sort_abstract.h"
#include "src/framework/widget/tab_alarm.h"
#include "tests/services/app/ui_widget_fixture.h"
#include "tests/support/expect_error.h"

namespace {

enum class page : int { NONE = 0, HERO = 1, SKILL = 2, BAG = 3 };

std::vector<std::string>* disposed_log = nullptr;

class test_part : public part_abstract {
 public:
  void init() override {}
  bool refresh(const obj_list&) override {
    ++refreshes;
    did_refresh_ = true;
    return true;
  }
  void dispose() override {
    part_abstract::dispose();
    if (disposed_log) disposed_log->push_back(game_obj().name());
  }
  int refreshes = 0;
};

class tab_part_test : public ui_widget_fixture {
 protected:
  void SetUp() override {
    ui_widget_fixture::SetUp();
    disposed_log = &disposed_;
    screen_ = engine::game_object::create("screen");
  }
  void TearDown() override {
    disposed_log = nullptr;
    ui_widget_fixture::TearDown();
  }
  tab_abstract* make_tab(const std::string& name) {
    auto* obj = engine::game_object::create(name, screen_);
    obj->set_active(false);
    obj->add_component<engine::ui::button>();
    auto* tab = obj->add_component<tab_abstract>();
    engine::game_object::create("txt", obj)->add_component<engine::ui::text>();
    engine::game_object::create("img_check", obj)->add_component<engine::ui::image>();
    tab->set_txt_color_select(engine::color(1, 1, 0, 1));
    obj->set_active(true);
    return tab;
  }
  test_part* make_part(const std::string& name) {
    return engine::game_object::create(name, screen_)->add_component<test_part>();
  }

  std::vector<std::string> disposed_;
  engine::game_object* screen_ = nullptr;
};

TEST_F(tab_part_test, switching_shows_one_page_and_selects_its_tab) {
  part_base<page> parts;
  auto* hero_tab = make_tab("tab_hero");
  auto* skill_tab = make_tab("tab_skill");
  make_tab("tab_bag");
  int clicks = 0;
  ASSERT_TRUE(parts.add_tab(
      page::HERO, &screen_->transform(), "tab_hero", [&] { ++clicks; }, "Hero"));
  ASSERT_TRUE(parts.add_tab(
      page::SKILL, &screen_->transform(), "tab_skill", [&] { ++clicks; }, "Skill"));
  ASSERT_TRUE(parts.add_tab(
      page::BAG, &screen_->transform(), "tab_bag", [&] { ++clicks; }, "Bag"));
  auto* hero = make_part("hero");
  auto* skill = make_part("skill");
  ASSERT_TRUE(parts.add_part(page::HERO, &screen_->transform(), "hero"));
  ASSERT_TRUE(parts.add_part(page::SKILL, &screen_->transform(), "skill"));
  EXPECT_FALSE(hero->game_obj().active_self());
  {
    tw_test::expect_error no_part("part_base: add part error : missing");
    tw_test::expect_error no_tab("part_base: add tab error : ");
    EXPECT_FALSE(parts.add_part(page::BAG, &screen_->transform(), "missing"));
    EXPECT_FALSE(parts.add_tab(
        page::BAG, &screen_->transform(), "", [] {}, "x"));
  }
  EXPECT_EQ(parts.str_tab(page::SKILL), "Skill");

  // The first switch works though nothing is registered under the default key.
  EXPECT_TRUE(parts.set_type(page::HERO, false));
  EXPECT_TRUE(hero->game_obj().active_self());
  EXPECT_FALSE(hero_tab->interactable());
  EXPECT_TRUE(hero_tab->img_check()->game_obj().active_self());
  EXPECT_EQ(hero_tab->txt()->get_color(), engine::color(1, 1, 0, 1));
  EXPECT_TRUE(parts.refresh_current_part(nullptr));
  EXPECT_TRUE(hero->did_refresh());

  EXPECT_TRUE(parts.set_type(page::SKILL, true));
  EXPECT_FALSE(hero->game_obj().active_self());
  EXPECT_TRUE(skill->game_obj().active_self());
  EXPECT_TRUE(hero_tab->interactable());
  EXPECT_FALSE(hero_tab->img_check()->game_obj().active_self());
  EXPECT_FALSE(skill_tab->interactable());

  // A tab without a page: selected, the old page hidden, answered false.
  EXPECT_FALSE(parts.set_type(page::BAG, false));
  EXPECT_FALSE(skill->game_obj().active_self());
  EXPECT_TRUE(skill_tab->interactable());
  EXPECT_EQ(parts.current_type(), page::BAG);
  EXPECT_EQ(parts.current_part(), nullptr);

  // Resetting did_refresh on request.
  parts.set_type(page::HERO, true);
  EXPECT_FALSE(hero->did_refresh());
  EXPECT_FALSE(parts.refresh_part(page::BAG, nullptr));
  EXPECT_FALSE(parts.set_tab_interactable(page::NONE, true));
}

class tab_owner : public engine::component {
 public:
  void onClickTab(page in_page) { taps.push_back(in_page); }
  std::vector<page> taps;
};

TEST_F(tab_part_test, an_owner_tab_tells_its_owner_its_key_and_falls_silent_once_the_owner_is_gone) {
  part_base<page> parts;
  auto* hero_tab = make_tab("tab_hero");
  auto* skill_tab = make_tab("tab_skill");
  engine::game_object* owner_obj = engine::game_object::create("owner");
  auto* owner = owner_obj->add_component<tab_owner>();
  ASSERT_TRUE(parts.add_owner_tab(owner, page::HERO, &screen_->transform(), "tab_hero", "Hero"));
  ASSERT_TRUE(parts.add_owner_tab(owner, page::SKILL, &screen_->transform(), "tab_skill", "Skill"));
  EXPECT_EQ(parts.str_tab(page::HERO), "Hero");

  skill_tab->game_obj().get_component<engine::ui::button>()->on_click().invoke();
  hero_tab->game_obj().get_component<engine::ui::button>()->on_click().invoke();
  EXPECT_EQ(owner->taps, (std::vector<page>{page::SKILL, page::HERO}));

  // A destroyed owner's memory lives until the frame ends: the tap must not reach it.
  owner_obj->destroy();
  hero_tab->game_obj().get_component<engine::ui::button>()->on_click().invoke();
  EXPECT_EQ(owner->taps.size(), 2u);
}

TEST_F(tab_part_test, a_second_part_under_a_key_keeps_the_place_and_dispose_goes_in_registration_order) {
  part_base<int> parts;
  make_part("a");
  make_part("b");
  make_part("c");
  parts.add_part(1, &screen_->transform(), "a");
  parts.add_part(2, &screen_->transform(), "b");
  parts.add_part(1, &screen_->transform(), "c");
  EXPECT_EQ(parts.part_count(), 2);
  EXPECT_EQ(parts.get_part(1), screen_->transform().find("c")->game_obj().get_component<test_part>());
  parts.dispose();
  EXPECT_EQ(disposed_, (std::vector<std::string>{"c", "b"}));
  EXPECT_FALSE(parts.dispose_part_items());
}

class badge_tab : public tab_alarm {
 public:
  int get_count() override { return count_to_show; }
  static inline int count_to_show = 0;
};

TEST_F(tab_part_test, a_badge_tab_with_nothing_to_count_hides_its_badge) {
  badge_tab::count_to_show = 0;
  auto* obj = engine::game_object::create("tab", screen_);
  obj->set_active(false);
  obj->add_component<engine::ui::button>();
  auto* tab = obj->add_component<badge_tab>();
  auto* badge_obj = engine::game_object::create("alarm", obj);
  auto* badge = badge_obj->add_component<alarm_count>();
  badge->set_txt_count(engine::game_object::create("n", badge_obj)->add_component<engine::ui::text>());
  tab->set_alarm(badge);
  obj->set_active(true);
  EXPECT_FALSE(badge_obj->active_self());
  badge_tab::count_to_show = 4;
  tab->refresh();
  EXPECT_TRUE(badge_obj->active_self());
  EXPECT_EQ(badge->txt_count()->get_text(), "4");
  tab->set_alarm_count(9);  // the number only
  EXPECT_EQ(tab->count(), 4);
  badge_tab::count_to_show = 0;
}

class test_sort : public sort_abstract {
 public:
  void init_sort_type_list() override {
    init_sort_type_list_internal(ns_sort::sort_enum::type::LV);
    init_sort_type_list_internal(ns_sort::sort_enum::type::NONE);
    init_sort_type_list_internal(ns_sort::sort_enum::type::DPS);
  }
};

TEST_F(tab_part_test, the_sort_dropdown_lists_its_orders_and_keeps_unknown_writes_out) {
  auto* obj = engine::game_object::create("sort");
  obj->set_active(false);
  auto* dd = obj->add_component<engine::ui::dropdown>();
  auto* sort = obj->add_component<test_sort>();
  sort->set_dropdown(dd);
  obj->set_active(true);
  ASSERT_EQ(dd->options().size(), 2u);
  EXPECT_EQ(sort->current_sort_type(), ns_sort::sort_enum::type::LV);
  sort->set_current_sort_type(ns_sort::sort_enum::type::DPS);
  EXPECT_EQ(dd->value(), 1);
  sort->set_current_sort_type(ns_sort::sort_enum::type::PARTY);
  EXPECT_EQ(dd->value(), 1);
  std::vector<ns_sort::sort_enum::type> heard;
  struct listener {
    std::vector<ns_sort::sort_enum::type>* out;
    void on(ns_sort::sort_enum::type t) { out->push_back(t); }
  } l{&heard};
  sort->event_refresh.add(&l, &listener::on);
  sort->onSelect(0);
  sort->onSelect(5);
  sort->onSelect(-1);
  EXPECT_EQ(heard, (std::vector<ns_sort::sort_enum::type>{ns_sort::sort_enum::type::LV}));
  EXPECT_EQ(sort->get_sort_type(7), ns_sort::sort_enum::type::NONE);
}

}  // namespace
