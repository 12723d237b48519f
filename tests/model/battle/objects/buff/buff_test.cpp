#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/model/battle/objects/buff/buff_list.h"
#include "src/model/battle/objects/buff/buff_mgr.h"
#include "src/model/battle/objects/buff/buff_pool.h"
#include "src/model/battle/objects/buff/buff_shield.h"
#include "src/model/battle/objects/buff/buff_slow.h"
#include "src/model/battle/unit/ui_scene.h"
#include "src/services/game/game_mgr.h"
#include "src/main/composition_root.h"
#include "tests/model/battle/battle_fixture.h"

namespace {

using index = ns_buff::buff_enum::index;
using ANCHOR = logic::enums::ANCHOR_PRESET;
using team = ns_team::team_enum::team_type;

class buff_test : public battle_fixture {
 protected:
  ns_buff::buff_list& list(ns_unit::unit* u) { return *u->ui()->buff_list(); }
  std::string ani(ns_buff::buff_abstract* icon) { return icon->model()->current_ani_name(); }
  // Shows the buff and lets its template arrive.
  ns_buff::buff_abstract* shown(ns_unit::unit* u, index i, float ratio = 0.0f) {
    EXPECT_TRUE(u->buff_show(i, ratio));
    frames(1);
    return u->buff_get(i);
  }
  int pooled() { return ns_buff::buff_pool::instance().count(); }
};

TEST_F(buff_test, table_rows_by_buff_index) {
  const auto& mgr = ns_buff::buff_mgr::instance();
  const auto poison = mgr.get_data(index::POISON);
  ASSERT_NE(poison, nullptr);
  EXPECT_EQ(poison->index(), index::POISON);
  EXPECT_EQ(poison->buff_type(), ns_buff::buff_enum::type::DEBUFF);
  EXPECT_EQ(poison->filename(), "poison");
  EXPECT_TRUE(poison->is_dps_attack());
  EXPECT_TRUE(poison->is_duration_need());
  EXPECT_EQ(poison->show_pos(), ANCHOR::CENTER_TOP);
  EXPECT_EQ(poison->anchor(), ANCHOR::CENTER_BOTTOM);
  EXPECT_EQ(mgr.get_data(8), nullptr);  // a number without a kind
  EXPECT_EQ(mgr.get_data(index::NONE), nullptr);
  EXPECT_EQ(mgr.get_data(index::HEAL)->show_pos(), ANCHOR::NONE);  // no icon
  EXPECT_TRUE(mgr.is_dps_attack(index::BLEEDING));
  EXPECT_FALSE(mgr.is_dps_attack(index::SHIELD));
  EXPECT_FALSE(mgr.is_duration_need(index::HEAL));
  EXPECT_FALSE(mgr.is_duration_need(index::NONE));
  EXPECT_FALSE(mgr.is_enable_prob_reduce_debuff(index::POISON));
  EXPECT_FALSE(mgr.is_enable_prob_reduce_debuff(*poison));
  // Every row sits at its own index.
  for (int i : *ns_buff::local_data::instance().index_list()) EXPECT_EQ(static_cast<int>(mgr.get_data(i)->index()), i);

  // Missing keys keep their defaults; only 1 counts as a flag.
  engine::resources::add_text("data/buff", R"({"infos":[{"i":0,"d_a":2}]})");
  ASSERT_TRUE(ns_buff::local_data::instance().load_data());
  const auto bare = mgr.get_data(0);
  EXPECT_EQ(bare->buff_type(), ns_buff::buff_enum::type::NONE);
  EXPECT_EQ(bare->filename(), "");
  EXPECT_FALSE(bare->is_dps_attack());
  EXPECT_EQ(bare->anchor(), ANCHOR::NONE);
}

TEST_F(buff_test, table_loads_with_the_game_tables) {
  ns_buff::local_data::instance().dispose();
  EXPECT_EQ(ns_buff::buff_mgr::instance().get_data(index::SHIELD), nullptr);
  ASSERT_TRUE(game_mgr::instance().load_json_data());  // the root registered the table
  ASSERT_NE(ns_buff::buff_mgr::instance().get_data(index::SHIELD), nullptr);
  EXPECT_EQ(ns_buff::buff_mgr::instance().get_data(index::SHIELD)->filename(), "shield");
}

// An icon is made when its template arrives, placed on the unit's box, plays "show" then
// "normal", plays "hide" (still listed) and then goes back to the pool; the next show reuses it.
TEST_F(buff_test, icon_shows_hides_and_is_pooled) {
  add_icon_template("poison");
  auto* u = make_unit(team::MY_TEAM, 1);
  ASSERT_TRUE(u->buff_show(index::POISON, 0.0f));
  EXPECT_EQ(u->buff_get(index::POISON), nullptr);  // loading
  frames(1);
  ns_buff::buff_abstract* icon = u->buff_get(index::POISON);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->game_obj().name(), "buff_POISON");
  EXPECT_EQ(icon->game_obj().parent(), &u->game_obj());
  // The unit's box is 1 x 2 on its feet: the top centre; the icon's own bottom centre is there.
  EXPECT_EQ(icon->transform().local_position(), (engine::vec3{0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(icon->model_obj()->transform().local_position(), (engine::vec3{0.0f, -0.3f, 0.0f}));
  EXPECT_EQ(ani(icon), "show");
  frames(15);
  EXPECT_EQ(ani(icon), "normal");

  EXPECT_TRUE(u->buff_hide(index::POISON));
  EXPECT_EQ(ani(icon), "hide");
  EXPECT_EQ(u->buff_get(index::POISON), icon);  // still listed while it hides
  EXPECT_TRUE(icon->is_hiding());
  frames(15);
  EXPECT_EQ(u->buff_get(index::POISON), nullptr);
  EXPECT_FALSE(icon->is_visible());
  EXPECT_EQ(pooled(), 1);
  EXPECT_FALSE(u->buff_hide(index::POISON));

  ASSERT_TRUE(u->buff_show(index::POISON, 0.0f));  // from the pool, at once
  EXPECT_EQ(u->buff_get(index::POISON), icon);
  EXPECT_TRUE(icon->is_visible());
  EXPECT_EQ(ani(icon), "show");
  EXPECT_EQ(pooled(), 0);
}

TEST_F(buff_test, a_hiding_icon_shown_again_turns_back) {
  add_icon_template("dazzle");
  auto* u = make_unit(team::MY_TEAM, 1);
  ns_buff::buff_abstract* icon = shown(u, index::DAZZLE);
  ASSERT_NE(icon, nullptr);
  frames(15);
  u->buff_hide(index::DAZZLE);
  frames(3);
  ASSERT_TRUE(u->buff_show(index::DAZZLE, 0.0f));
  EXPECT_EQ(ani(icon), "show");
  EXPECT_FALSE(icon->is_hiding());
  frames(30);
  EXPECT_EQ(u->buff_get(index::DAZZLE), icon);
  EXPECT_EQ(ani(icon), "normal");
}

TEST_F(buff_test, hiding_stands_still_while_paused) {
  add_icon_template("stun");
  auto* u = make_unit(team::MY_TEAM, 1);
  ns_buff::buff_abstract* icon = shown(u, index::STUN);
  u->buff_hide(index::STUN);
  game_info_mgr::instance().set_is_pause(true);
  frames(120);
  EXPECT_EQ(u->buff_get(index::STUN), icon);
  game_info_mgr::instance().set_is_pause(false);
  frames(15);
  EXPECT_EQ(u->buff_get(index::STUN), nullptr);
}

TEST_F(buff_test, without_show_or_hide_animations) {
  add_icon_template("flat", PLAIN_ICON_RIG);
  auto* u = make_unit(team::MY_TEAM, 1);
  ns_buff::buff_abstract* icon = shown(u, index::FLAT);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(ani(icon), "normal");
  EXPECT_TRUE(u->buff_hide(index::FLAT));
  EXPECT_EQ(u->buff_get(index::FLAT), nullptr);  // at once
  EXPECT_EQ(pooled(), 1);
}

TEST_F(buff_test, refusals_make_nothing) {
  auto* u = make_unit(team::MY_TEAM, 1);
  EXPECT_FALSE(u->buff_show(index::HEAL, 0.0f));  // no icon
  EXPECT_FALSE(u->buff_show(index::NONE, 0.0f));
  EXPECT_FALSE(list(u).show_buff(index::POISON, nullptr, 0.0f));
  EXPECT_FALSE(u->buff_hide(index::NONE));
  // A template that is missing (the game's own taken away): the load ends empty-handed and a
  // later show may try again.
  engine::templates::remove("prefab/buff/shock");
  ASSERT_TRUE(u->buff_show(index::SHOCK, 0.0f));
  frames(2);
  EXPECT_EQ(u->buff_get(index::SHOCK), nullptr);
  EXPECT_TRUE(list(u).shown_indices().empty());
  add_icon_template("shock");
  EXPECT_NE(shown(u, index::SHOCK), nullptr);
  // A buff table that is not loaded makes nothing.
  ns_buff::local_data::instance().dispose();
  EXPECT_FALSE(u->buff_show(index::DAZZLE, 0.0f));
}

TEST_F(buff_test, shield_reacts_to_hits_and_slow_shows_its_ratio) {
  add_icon_template<ns_buff::buff_shield>("shield");
  engine::templates::add("prefab/buff/slow", [](engine::game_object& root) {
    auto* icon = root.add_component<ns_buff::buff_slow>();
    auto* model = engine::game_object::create("model", &root);
    model->add_component<engine::mesh_renderer>();
    model->add_component<engine::rig_animation>(ICON_RIG);
    icon->set_model_obj(model);
    icon->set_rect_collider(engine::game_object::create("rect", &root)
                                ->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 0.5f},
                                                                         engine::vec2{0.4f, 0.4f}));
    icon->set_txt(engine::game_object::create("txt", &root)->add_component<engine::ui::text>());
  });
  auto* u = make_unit(team::MY_TEAM, 1);
  EXPECT_FALSE(u->ui()->buff_shield_hurt());
  auto* shield = dynamic_cast<ns_buff::buff_shield*>(shown(u, index::SHIELD));
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(u->ui()->buff_get_shield(), shield);
  frames(15);
  EXPECT_TRUE(u->ui()->buff_shield_hurt());
  EXPECT_EQ(ani(shield), "damaged");
  frames(10);
  EXPECT_EQ(ani(shield), "normal");

  auto* slow = dynamic_cast<ns_buff::buff_slow*>(shown(u, index::SLOW, 0.25f));
  ASSERT_NE(slow, nullptr);
  EXPECT_EQ(slow->txt()->get_text(), "-25%");
  EXPECT_TRUE(u->buff_show(index::SLOW, 0.3f));  // a refresh only updates the ratio
  EXPECT_EQ(slow->txt()->get_text(), "-30%");
  EXPECT_FALSE(slow->set_ratio(0.0f));
  EXPECT_EQ(slow->txt()->get_text(), "-30%");
  EXPECT_EQ(u->buff_get(index::SLOW), slow);
}

TEST_F(buff_test, reset_pools_every_icon_without_animation_or_event) {
  add_icon_template("poison");
  add_icon_template("stun");
  auto* u = make_unit(team::MY_TEAM, 1);
  ns_buff::buff_abstract* poison = shown(u, index::POISON);
  ns_buff::buff_abstract* stun = shown(u, index::STUN);
  struct counter {
    int n = 0;
    void on(ns_buff::buff_abstract*) { ++n; }
  } hides;
  poison->event_hide.add(&hides, &counter::on);
  stun->event_hide.add(&hides, &counter::on);
  EXPECT_TRUE(u->reset_buff());
  EXPECT_EQ(hides.n, 0);
  EXPECT_FALSE(poison->is_visible());
  EXPECT_FALSE(stun->is_visible());
  EXPECT_EQ(list(u).count(), 0);
  EXPECT_EQ(pooled(), 2);
  EXPECT_FALSE(list(u).reset());
}

// Two buffs whose icons share one template, asked for in one frame: the template loads once and
// both icons arrive. The same buff on two units in one frame: both arrive too.
TEST_F(buff_test, requests_waiting_for_one_template_are_all_served) {
  add_icon_template("atk_add");
  auto* u = make_unit(team::MY_TEAM, 1);
  auto* v = make_unit(team::MY_TEAM, 2);
  ASSERT_TRUE(u->buff_show(index::ATK_ADD, 0.0f));
  ASSERT_TRUE(u->buff_show(index::ATK_UP_USING_SKILL_ATK, 0.0f));
  ASSERT_TRUE(u->buff_show(index::ATK_ADD, 0.5f));  // already on its way: no second icon
  ASSERT_TRUE(v->buff_show(index::ATK_ADD, 0.0f));
  EXPECT_TRUE(list(u).factory()->is_waiting(index::ATK_ADD));
  EXPECT_EQ(list(u).shown_indices(), (std::vector<index>{index::ATK_ADD, index::ATK_UP_USING_SKILL_ATK}));
  frames(1);
  ASSERT_NE(u->buff_get(index::ATK_ADD), nullptr);
  ASSERT_NE(u->buff_get(index::ATK_UP_USING_SKILL_ATK), nullptr);
  EXPECT_NE(u->buff_get(index::ATK_ADD), u->buff_get(index::ATK_UP_USING_SKILL_ATK));
  EXPECT_EQ(list(u).count(), 2);
  EXPECT_NE(v->buff_get(index::ATK_ADD), nullptr);
  EXPECT_FALSE(list(u).factory()->is_waiting(index::ATK_ADD));
}

// A buff hidden while its icon loads: the icon is never made; shown again before the load ends,
// it arrives after all.
TEST_F(buff_test, an_icon_hidden_while_it_loads_never_arrives) {
  add_icon_template("poison");
  add_icon_template("bleeding");
  auto* u = make_unit(team::MY_TEAM, 1);
  ASSERT_TRUE(u->buff_show(index::POISON, 0.0f));
  ASSERT_TRUE(u->buff_show(index::BLEEDING, 0.0f));
  EXPECT_TRUE(u->buff_hide(index::POISON));  // cancelled: the unit's circle may go too
  EXPECT_TRUE(u->buff_hide(index::BLEEDING));
  EXPECT_TRUE(u->buff_show(index::BLEEDING, 0.0f));
  frames(2);
  EXPECT_EQ(u->buff_get(index::POISON), nullptr);
  EXPECT_NE(u->buff_get(index::BLEEDING), nullptr);
  int icons = 0;
  for (engine::transform* c : u->transform().children()) icons += c->game_obj().get_component<ns_buff::buff_abstract>() ? 1 : 0;
  EXPECT_EQ(icons, 1);
  // A reset drops the icons still loading as well.
  add_icon_template("stun");
  ASSERT_TRUE(u->buff_show(index::STUN, 0.0f));
  u->reset_buff();
  frames(2);
  EXPECT_EQ(u->buff_get(index::STUN), nullptr);
}

TEST_F(buff_test, icons_go_with_their_unit) {
  add_icon_template("poison");
  auto* u = make_unit(team::MY_TEAM, 1);
  ns_buff::buff_abstract* icon = shown(u, index::POISON);
  ASSERT_NE(icon, nullptr);
  u->buff_hide(index::POISON);
  frames(15);
  ASSERT_EQ(pooled(), 1);
  u->game_obj().destroy();  // the pooled icon hung on it
  frames(1);
  auto* v = make_unit(team::MY_TEAM, 2);
  ASSERT_TRUE(v->buff_show(index::POISON, 0.0f));  // a new one, at once: the template is held
  ns_buff::buff_abstract* fresh = v->buff_get(index::POISON);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->game_obj().parent(), &v->game_obj());
  EXPECT_TRUE(fresh->is_visible());

  // A unit destroyed while its icon loads gets none, and nothing is left about.
  auto* w = make_unit(team::MY_TEAM, 3);
  ASSERT_TRUE(w->buff_show(index::POISON, 0.0f));
  w->game_obj().destroy();
  frames(2);
  int icons = 0;
  for (engine::game_object* root : app_->roots()) {
    icons += static_cast<int>(root->get_components_in_children<ns_buff::buff_abstract>(true).size());
  }
  EXPECT_EQ(icons, 1);  // v's
}

}  // namespace
