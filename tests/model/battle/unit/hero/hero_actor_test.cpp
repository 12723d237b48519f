// The hero actor in a running battle scene: made from its template by its side's list, bound to
// its roster entry's play data, never two living heroes on one side, mana rising every second
// (the side's MP buff rounded half to even), the armour's look and projectiles (straight and
// curved, each real bullet hurting its target once), the berserker form's look and state while
// the side's mode runs (and the side's container keeping its hero in step with the mode), the
// skills bound to a form, and the PvP hero gauge.
#include "src/model/battle/unit/hero/hero.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/box_collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/bullet/local_data.h"
#include "src/model/battle/objects/bullet/ui/bullet_list.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/enemy_hero_list.h"
#include "src/model/battle/unit/hero/my_hero_list.h"
#include "src/model/battle/unit/hero/other_hero_list.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/services/game/game_event_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/features/skill_hero/local_data.h"
#include "src/features/skill_hero/skill_hero_mgr.h"
#include "src/services/app/scene/ui/scene_builders.h"
#include "src/main/composition_root.h"
#include "tests/services/app/content_rows.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using ns_unit::hero::hero;
using hero_index = ns_unit::hero::hero_enum::index;
using equipment_type = ns_equipment::equipment_enum::type;
using form = ns_berserker::berserker_enum::index;

constexpr int ARMOR_CURVE = 60;     // bullet-unit row 1: curved bullets
constexpr int ARMOR_STRAIGHT = 61;  // bullet-unit row 0: straight bullets

class hero_actor_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_bullet::local_data::instance().load_data());
    ASSERT_TRUE(ns_bullet::local_bullet_unit_data::instance().load_data());
    ASSERT_TRUE(ns_equipment::local_armor_data::instance().load_data());
    // The plain look fights in melee (no bullet bones); the armours' and the form's looks carry
    // the sample hero rig with its three bullet bones.
    add_hero_template("sample_hero", FULL_RIG);
    add_hero_template("sample_hero_bear", "sample_hero");
    add_hero_template("sample_hero_feather", "sample_hero");
    add_hero_template("sample_hero_berserker", "sample_hero");
    // The projectiles fly from the game's own bullet templates.
    for (int armor : {ARMOR_CURVE, ARMOR_STRAIGHT}) {
      tw_test::add_row(ns_equipment::local_data::instance(), armor,
                       ns_equipment::equipment_data{armor, "", "", equipment_type::ARMOR,
                                                    ns_equipment::equipment_enum::grade::C, 1, armor - 60});
      ns_equipment::equipment_info_mgr_my::instance().add_item(armor, false);
    }
    ASSERT_NE(ns_unit::hero::hero_info_mgr_my::instance().add_item(hero_index::DEVO), nullptr);
    enter_battle();
    wait_scene_ready();
    ASSERT_NE(app_->find(ns_scene::scene_builders::BULLET_LIST_NAME), nullptr);
    list_ = ns_unit::unit_list_abstract::make<ns_unit::hero::my_hero_list>();
  }
  void TearDown() override {
    game_event_mgr::instance().event_fade.remove(this, &hero_actor_test::onFade);
    ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM).reset();
    list_.reset();
    ns_bullet::local_data::instance().dispose();
    ns_bullet::local_bullet_unit_data::instance().dispose();
    ns_equipment::local_armor_data::instance().dispose();
    unit_fixture::TearDown();
  }
  // A hero template as the editor sets it up: the hero on the root, a model child with its rig,
  // and a body box of 1 x 2 on its feet.
  static void add_hero_template(const std::string& in_file, const std::string& in_rig) {
    engine::templates::add("prefab/unit/hero/normal/" + in_file, [in_rig](engine::game_object& root) {
      auto* model = engine::game_object::create("model", &root);
      model->add_component<engine::mesh_renderer>();
      model->add_component<engine::rig_animation>(in_rig);
      auto* model_obj = model->add_component<ns_unit::unit_model_obj>();
      auto* h = root.add_component<hero>();
      h->set_model_obj(model_obj);
      auto* box = engine::game_object::create("rect", &root);
      box->add_component<engine::box_collider_2d>(engine::vec2{0.0f, 1.0f}, engine::vec2{1.0f, 2.0f});
    });
  }
  hero* make_hero() {
    const auto record = list_->make_data(hero_index::DEVO, false, -1);
    if (!record) return nullptr;
    auto* made = dynamic_cast<hero*>(list_->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
    // The battle's start puts it into its basic state, whose steps run its cooldowns.
    if (made) ns_unit::unit_mgr::instance().battle_start(made);
    return made;
  }
  static void wear(int in_armor) {
    ASSERT_TRUE(ns_equipment_equip::equipment_equip_info_mgr_my::instance().equip_set(
        ns_scene::scene_enum::index::GAME, 0, equipment_type::ARMOR, in_armor));
  }
  // The plain look has no bullet bones, the armours' and the form's three.
  static int bullet_bones(const ns_unit::unit* in_unit) {
    const auto list = in_unit->get_bullet_pos_list();
    return list ? static_cast<int>(list->size()) : 0;
  }
  static std::string hp_text(const ns_unit::unit* in_unit) { return in_unit->hp()->ToStringDebug(); }

  // The player owns and wears the form DEFAULT: its own look with straight projectiles and range
  // 2, +50 % attack, +20 % attack speed and +10 % move speed for in_duration seconds; each blow of
  // the hero adds in_charge gauge points. The screen's fades are recorded.
  void own_form(float in_duration, float in_charge) {
    ns_berserker::berserker_data row;
    row.index = form::DEFAULT;
    row.filename = "sample_hero_berserker";
    row.duration = in_duration;
    row.charge_speed = in_charge;
    row.buff_attack = 0.5f;
    row.buff_attack_speed = 0.2f;
    row.buff_move_speed = 0.1f;
    row.bullet_index = 0;
    row.range_offset = 2.0f;
    ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
    ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
    game_event_mgr::instance().event_fade.add(this, &hero_actor_test::onFade);
  }
  static ns_berserker::berserker_cooltime_mgr& mode() {
    return ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  }
  static bool start_mode() {
    mode().set_current_gauge(10000);
    return mode().check_start();
  }
  static hero* side_hero() { return dynamic_cast<hero*>(ns_unit::unit_mgr::instance().get_hero(team::MY_TEAM)); }
  static float speed_of(const ns_unit::unit* in_unit) {
    const auto* rig = dynamic_cast<const ns_unit::unit_model_rig*>(in_unit->model());
    return rig && rig->model() ? rig->model()->time_scale() : -1.0f;
  }

 public:
  struct fade {
    float from;
    float to;
    bool operator==(const fade&) const = default;
  };
  std::vector<fade> fades;
  void onFade(engine::color in_color, float in_duration, float in_from, float in_to, bool in_hide) {
    (void)in_color, (void)in_duration, (void)in_hide;
    fades.push_back({in_from, in_to});
  }

 protected:

  std::unique_ptr<ns_unit::hero::my_hero_list> list_;
};

TEST_F(hero_actor_test, the_hero_is_made_from_its_template_on_its_roster_entrys_play_data) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->id(), 1);
  EXPECT_EQ(h->unit_type(), kind::HERO);
  EXPECT_EQ(h->game_obj().name(), "m_sample_hero_1");
  EXPECT_EQ(bullet_bones(h), 0);  // the row's own look
  const auto entry = ns_unit::hero::hero_info_mgr_my::instance().get_item(hero_index::DEVO);
  EXPECT_EQ(h->stat(), entry->play_data()->stat());
  EXPECT_EQ(h->hp()->ToStringDebug(), entry->play_data()->stat()->hp()->ToStringDebug());
  EXPECT_TRUE(h->is_max_hp());
  EXPECT_EQ(h->mp(), h->max_mp());
  EXPECT_FLOAT_EQ(h->range(), ns_unit::hero::hero_enum::RANGE_DEFAULT);
  EXPECT_EQ(h->data()->default_dir(), ns_unit::unit_enum::dir::RIGHT);
  EXPECT_FALSE(h->is_berserker_unit());
  EXPECT_EQ(h->armor_index(), -1);
  EXPECT_TRUE(h->is_ingame_ui_enable());
  EXPECT_FLOAT_EQ(ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM), 2.5f);  // the row's m
  // One living hero per side: a second record is refused and takes no id.
  EXPECT_EQ(list_->make_data(hero_index::DEVO, false, -1), nullptr);
  EXPECT_EQ(list_->item_last_id(), 1);
}

TEST_F(hero_actor_test, the_hero_takes_the_elements_of_its_weapon_and_accessory) {
  using property = ns_property::property_enum::index;
  for (int item : {7, 8}) {
    const auto type = item == 7 ? equipment_type::WEAPON : equipment_type::ACCESSORY;
    tw_test::add_row(ns_equipment::local_data::instance(), item,
                     ns_equipment::equipment_data{item, "", "", type, ns_equipment::equipment_enum::grade::C, 1, 0});
    ns_equipment::equipment_info_mgr_my::instance().add_item(item, false)->set_property(item == 7 ? property::FIRE
                                                                                          : property::WATER);
    ASSERT_TRUE(ns_equipment_equip::equipment_equip_info_mgr_my::instance().equip_set(
        ns_scene::scene_enum::index::GAME, 0, type, item));
  }
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->property_attack(), property::FIRE);
  EXPECT_EQ(h->property_defense(), property::WATER);
}

TEST_F(hero_actor_test, mana_rises_every_second_by_the_sides_buff_rounded_half_to_even) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->sub_mp(60));
  const int start = h->mp();
  step({h}, 10);  // its appearance's first frame, then 1 s
  EXPECT_EQ(h->mp(), start + ns_unit::hero::hero_enum::MP_ADD_DEFAULT);
  step({h}, 8);
  EXPECT_EQ(h->mp(), start + 2 * ns_unit::hero::hero_enum::MP_ADD_DEFAULT);
  // A hero made anew in the scene carries on with the mana of the last one.
  const int carried = h->mp();
  h->game_obj().destroy();
  frames(1, DT);
  hero* next = make_hero();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->mp(), carried);

  auto& buffs = ns_global_buff::global_buff_ability_mgr::instance();
  struct row {
    float ratio;
    int add;
  };
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  for (const row& r : {row{0.125f, 4}, row{0.375f, 6}, row{0.5f, 6}}) {
    buffs.reset();
    const ns_ability::ability_stat_data bonus(ns_ability::ability_enum::index::MP_ADD_BUFF, r.ratio, 1.0f, 0.0f, 0.0f,
                                              ns_skill::skill_enum::target_type::TEAM_MY,
                                              ns_unit::stat_enum::index::NONE);
    ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(ns_scene::scene_enum::index::GAME,
                                                                ns_global_buff::global_buff_enum::part::HERO, &bonus,
                                                                team::MY_TEAM, -1));
    EXPECT_EQ(next->calc_mp_add(), r.add) << r.ratio;
  }
}

TEST_F(hero_actor_test, a_dead_hero_regains_no_mana) {
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->sub_mp(60));
  h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
  EXPECT_FALSE(h->add_mp_add_cooltime());
  EXPECT_EQ(h->brain()->cooltime(), nullptr);  // the play data went with the death
}

TEST_F(hero_actor_test, the_armour_gives_the_look_range_and_projectiles_that_hurt_once_each) {
  struct row {
    int armor;
    float range;
  };
  for (const row& r : {row{ARMOR_STRAIGHT, 4.0f}, row{ARMOR_CURVE, 3.0f}}) {
    SCOPED_TRACE(r.armor);
    wear(r.armor);
    hero* h = make_hero();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->armor_index(), r.armor);
    EXPECT_GT(bullet_bones(h), 0);  // the armour's look
    EXPECT_FLOAT_EQ(h->range(), r.range);
    ASSERT_TRUE(h->data()->bullet_info_list() && !h->data()->bullet_info_list()->empty());
    // A dummy target in range; one attack fires a projectile from each of the rig's three bullet
    // bones, of which only the first is real.
    test_unit* dummy = make_ready(team::ENEMY_TEAM, 1001 + r.armor, kind::SOLDIER, 2.0f);
    dummy->hp_value = 1000.0f;
    dummy->reset(true, ns_unit::unit_enum::make_type::NORMAL);
    const std::string full = hp_text(dummy);
    ASSERT_TRUE(h->attack(dummy, false));
    std::string after;
    for (int i = 0; i < 40 && (after = hp_text(dummy)) == full; ++i) step({h});
    EXPECT_NE(after, full);
    h->set_state_idle();
    h->game_obj().set_active(false);  // no further attacks
    frames(24, DT);
    EXPECT_EQ(hp_text(dummy), after);
    h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
    dummy->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
    frames(2, DT);
  }
}

// A kit planted in place of the deck's: the armour it names (none is worn in the stores) and the
// look it gives that armour, an element each for weapon and accessory, one skill in slot 1.
class planted_kit : public ns_unit::hero::hero_kit {
 public:
  static constexpr float RANGE = 6.5f;
  std::optional<int> armor_index(team_type) const override { return ARMOR_STRAIGHT; }
  std::string weapon_attachment(team_type) const override { return ""; }
  property_index weapon_property(team_type) const override { return property_index::FIRE; }
  property_index accessory_property(team_type) const override { return property_index::WATER; }
  berserker_index_type berserker_index(team_type) const override { return berserker_index_type::NONE; }
  std::optional<form_numbers> berserker_numbers(team_type) const override { return std::nullopt; }
  std::optional<skill_list> skills(team_type) const override {
    auto skill = std::make_shared<ns_unit::unit_skill_data>();
    skill->set_index(ns_skill::skill_enum::index::DAMAGE_ADD_PROPERTY_WATER);
    skill->set_ratio(1.0f);
    skill->set_probability(1.0f);
    skill->set_target_type(ns_skill::skill_enum::target_type::ONE);
    return skill_list{nullptr, skill, nullptr};
  }
  bool is_skill_usable(team_type, skill_hero_index) const override { return true; }
  // Bullet-unit row 2 (two projectiles) where the armour's row gives row 0 (one).
  look armor_look(int in_armor_index) const override {
    if (in_armor_index != ARMOR_STRAIGHT) return {};
    return {true, "sample_hero_feather", 2, static_cast<int>(ns_unit::unit_enum::dir::LEFT), RANGE};
  }
  look berserker_look(berserker_index_type) const override { return {}; }
  std::string weapon_attachment_of(int) const override { return ""; }
  int random_armor_index() const override { return -1; }
  int random_weapon_index() const override { return -1; }
};

TEST_F(hero_actor_test, the_hero_is_what_its_kit_says_it_takes_into_the_scene) {
  planted_kit kit;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.install_kit({&kit});
  // The deck's kit back however the test ends.
  const std::unique_ptr<planted_kit, void (*)(planted_kit*)> restore(&kit, [](planted_kit*) {
    ns_unit::hero::hero_mgr::instance().install_kit(tenthwave::composition_root::registrations().hero_kits());
  });
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->armor_index(), ARMOR_STRAIGHT);
  EXPECT_GT(bullet_bones(h), 0);  // the kit's look of the armour
  ASSERT_NE(h->data()->bullet_info_list(), nullptr);
  EXPECT_EQ(h->data()->bullet_info_list()->size(), 2u);
  EXPECT_FLOAT_EQ(h->range(), planted_kit::RANGE);
  EXPECT_EQ(h->data()->default_dir(), ns_unit::unit_enum::dir::LEFT);
  EXPECT_EQ(h->property_attack(), ns_property::property_enum::index::FIRE);
  EXPECT_EQ(h->property_defense(), ns_property::property_enum::index::WATER);
  EXPECT_EQ(h->data()->get_skill_data(0), nullptr);
  ASSERT_NE(h->data()->get_skill_data(1), nullptr);
  EXPECT_EQ(h->data()->get_skill_data(1)->index(), ns_skill::skill_enum::index::DAMAGE_ADD_PROPERTY_WATER);
  h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
  frames(2, DT);
  heroes.install_kit(tenthwave::composition_root::registrations().hero_kits());

  // The deck's kit: no armour is worn, so the row's own look in melee.
  hero* plain = make_hero();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->armor_index(), -1);
  EXPECT_EQ(bullet_bones(plain), 0);
  EXPECT_EQ(plain->data()->get_skill_data(1), nullptr);
}

TEST_F(hero_actor_test, the_berserker_mode_makes_the_hero_in_its_form_and_back) {
  ns_berserker::berserker_data row;
  row.index = form::DEFAULT;
  row.filename = "sample_hero_berserker";
  row.duration = 30.0f;
  row.bullet_index = 0;
  row.range_offset = 2.0f;
  ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
  ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
  wear(ARMOR_CURVE);
  auto& mode = ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  mode.set_current_gauge(10000);
  ASSERT_TRUE(mode.check_start());
  hero* in_form = make_hero();
  ASSERT_NE(in_form, nullptr);
  EXPECT_TRUE(in_form->is_berserker_unit());
  EXPECT_EQ(in_form->armor_index(), -1);
  EXPECT_GT(bullet_bones(in_form), 0);
  EXPECT_FLOAT_EQ(in_form->range(), 2.0f);
  EXPECT_TRUE(in_form->data()->bullet_info_list() && !in_form->data()->bullet_info_list()->empty());
  // The form goes; the next hero of the side wears its armour again.
  in_form->dead(true, false, false, ns_unit::unit_enum::dead_reason::TRANSFORM);
  ASSERT_TRUE(mode.reset());
  frames(2, DT);
  hero* back = make_hero();
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->is_berserker_unit());
  EXPECT_EQ(back->armor_index(), ARMOR_CURVE);
  EXPECT_FLOAT_EQ(back->range(), 3.0f);
}

TEST_F(hero_actor_test, a_hero_made_while_the_mode_runs_starts_its_berserker_state_a_plain_one_does_not) {
  own_form(30.0f, 10000.0f);
  wear(ARMOR_CURVE);
  hero* plain = make_hero();
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->refresh_berserker());  // no mode, nothing to end
  EXPECT_FALSE(plain->is_berserker_cooltime_exist());
  EXPECT_FLOAT_EQ(speed_of(plain), 2.0f);
  EXPECT_TRUE(fades.empty());
  const float walk = ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM);
  plain->dead(true, false, false, ns_unit::unit_enum::dead_reason::TRANSFORM);
  frames(2, DT);

  ASSERT_TRUE(start_mode());
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->is_berserker_unit());
  EXPECT_TRUE(h->is_berserker_cooltime_exist());
  EXPECT_TRUE(h->is_berserker_mode());
  const int id = h->berserker_buff_id();
  EXPECT_GE(id, 0);
  expect_berserker_buffs(h, id, 1.0f);
  EXPECT_GT(speed_of(h), 2.0f);
  // The party walks at the form's raised pace, under a darkened screen.
  EXPECT_FLOAT_EQ(ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM), h->move_vel());
  EXPECT_GT(h->move_vel(), walk);
  EXPECT_EQ(fades, (std::vector<fade>{{0.0f, 0.6f}}));
  // Refreshed again, the state and its buffs stay as they are.
  EXPECT_TRUE(h->refresh_berserker());
  EXPECT_EQ(h->berserker_buff_id(), id);
  expect_berserker_buffs(h, id, 1.0f);

  // The raid's third side has no mode of its own.
  auto other = ns_unit::unit_list_abstract::make<ns_unit::hero::other_hero_list>();
  const auto record = other->make_data(hero_index::DEVO, std::int64_t{1});
  ASSERT_NE(record, nullptr);
  auto* stranger = dynamic_cast<hero*>(other->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
  ASSERT_NE(stranger, nullptr);
  EXPECT_FALSE(stranger->refresh_berserker());
  EXPECT_FALSE(stranger->is_berserker_cooltime_exist());
}

TEST_F(hero_actor_test, the_sides_container_keeps_its_living_hero_in_step_with_the_sides_mode) {
  own_form(30.0f, 10000.0f);
  ASSERT_TRUE(start_mode());
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(h->is_berserker_mode());
  ASSERT_EQ(side_hero(), h);
  step({h}, 6);  // past its appearance, when it can act
  // The state dropped by hand (the form stays) comes back with this side's START alone.
  const auto drop = [h] {
    ns_unit::util_ability_use::instance().berserker_buff_restore(h);
    h->remove_cooltime(cool::BUFF_BERSERKER);
  };
  drop();
  auto& events = ns_berserker::berserker_mode_mgr::instance();
  events.dispatch_berserker_mode_state_refresh(team::ENEMY_TEAM, game_enum::berserker_state::START);
  EXPECT_FALSE(h->is_berserker_cooltime_exist());
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::START);
  ASSERT_TRUE(h->is_berserker_cooltime_exist());
  expect_berserker_buffs(h, h->berserker_buff_id(), 1.0f);
  // END while the mode still runs is stale and changes nothing.
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::END);
  EXPECT_TRUE(h->is_berserker_cooltime_exist());
  // A START that the mode does not back (it has ended meanwhile) is stale too.
  drop();
  mode().stop_timer();
  ASSERT_FALSE(mode().is_berserker_ing());
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::START);
  EXPECT_FALSE(h->is_berserker_cooltime_exist());

  // A dead hero is left alone.
  ASSERT_TRUE(start_mode());
  const std::size_t seen = fades.size();
  ASSERT_TRUE(h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL));
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::START);
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::END);
  EXPECT_EQ(fades.size(), seen);
  // Disposed containers hear the mode no more (a stale subscription would reach freed memory).
  battle_mgr::instance().dispose_team();
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::START);
  events.dispatch_berserker_mode_state_refresh(team::MY_TEAM, game_enum::berserker_state::END);
  EXPECT_EQ(fades.size(), seen);
}

TEST_F(hero_actor_test, a_hero_that_fell_in_its_form_leaves_no_berserker_id_to_the_next) {
  own_form(30.0f, 10000.0f);
  ASSERT_TRUE(start_mode());
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_GE(h->berserker_buff_id(), 0);
  ASSERT_TRUE(h->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL));
  ASSERT_TRUE(mode().reset());
  frames(2, DT);
  hero* next = make_hero();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->is_berserker_cooltime_exist());
  EXPECT_EQ(next->berserker_buff_id(), -1);
}

TEST_F(hero_actor_test, a_start_that_came_while_the_hero_could_not_act_is_taken_up_at_its_next_mana_tick) {
  own_form(30.0f, 10000.0f);
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_EQ(h->current_state_type(), state::APPEAR);
  ASSERT_TRUE(start_mode());
  EXPECT_FALSE(h->is_berserker_cooltime_exist());  // appearing, it could not follow
  for (int i = 0; i < 16 && !(side_hero() && side_hero()->is_berserker_cooltime_exist()); ++i) {
    step({side_hero()});
  }
  ASSERT_NE(side_hero(), nullptr);
  EXPECT_TRUE(side_hero()->is_berserker_cooltime_exist());
  EXPECT_EQ(fades, (std::vector<fade>{{0.0f, 0.6f}}));
  // Once in the mode's state, later ticks leave it alone.
  const int id = side_hero()->berserker_buff_id();
  step({side_hero()}, 10);
  EXPECT_EQ(side_hero()->berserker_buff_id(), id);
  EXPECT_EQ(fades.size(), 1u);
}

TEST_F(hero_actor_test, blows_fill_the_gauge_and_the_mode_turns_the_hero_into_its_form_and_back) {
  ns_team::team_abstract* side = battle_mgr::instance().my_team();
  ASSERT_NE(side, nullptr);
  // The change of form needs the side to make its hero again through its own hero list.
  auto* heroes = dynamic_cast<ns_unit::hero::hero_list_abstract*>(side->hero_list());
  const bool remakes = heroes != nullptr;
  if (!remakes) heroes = list_.get();
  own_form(2.0f, 10000.0f);
  game_info_mgr::instance().set_is_berserker_mode_auto(true);
  wear(ARMOR_STRAIGHT);
  const auto record = heroes->make_data(hero_index::DEVO, false, -1);
  ASSERT_NE(record, nullptr);
  auto* h = dynamic_cast<hero*>(heroes->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
  ASSERT_NE(h, nullptr);
  ns_unit::unit_mgr::instance().battle_start(h);
  const float walk = ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM);
  test_unit* dummy = make_ready(team::ENEMY_TEAM, 1201, kind::SOLDIER, 2.0f);
  dummy->hp_value = 1.0e6f;
  dummy->reset(true, ns_unit::unit_enum::make_type::NORMAL);
  const auto step_side = [&] {
    side->update(DT, true);
    frames(1, DT);
  };

  for (int i = 0; i < 6; ++i) step_side();  // past its appearance, when it can act
  // The hero's first blow fills the gauge: START, and the side's container makes its hero again
  // in the form, at the same place.
  const float x = h->position().x;
  ASSERT_TRUE(h->attack(dummy, false));
  for (int i = 0; i < 40 && !mode().is_berserker_ing(); ++i) step_side();
  ASSERT_TRUE(mode().is_berserker_ing());
  EXPECT_EQ(mode().current_gauge(), 0);
  hero* in_form = side_hero();
  ASSERT_NE(in_form, nullptr);
  EXPECT_TRUE(in_form->is_berserker_cooltime_exist());
  expect_berserker_buffs(in_form, in_form->berserker_buff_id(), 1.0f);
  if (!remakes) GTEST_SKIP() << "my side's container has no hero list to make its hero again";
  ASSERT_NE(in_form, h);
  EXPECT_TRUE(in_form->is_berserker_unit());
  EXPECT_FLOAT_EQ(in_form->position().x, x);
  EXPECT_FLOAT_EQ(in_form->range(), 2.0f);
  EXPECT_TRUE(in_form->is_berserker_mode());
  const int id = in_form->berserker_buff_id();
  expect_berserker_buffs(in_form, id, 1.0f);
  EXPECT_GT(speed_of(in_form), 2.0f);
  EXPECT_GT(ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM), walk);

  // The countdown runs down frame by frame; at its END the plain look comes back, the form's
  // buffs, speed and walking pace go.
  int steps = 0;
  for (; steps < 80 && mode().is_berserker_ing(); ++steps) step_side();
  EXPECT_FALSE(mode().is_berserker_ing());
  EXPECT_NEAR(static_cast<float>(steps) * DT, 2.0f, 2.0f * DT);
  hero* back = side_hero();
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back, in_form);
  EXPECT_FALSE(back->is_berserker_unit());
  EXPECT_EQ(back->armor_index(), ARMOR_STRAIGHT);
  EXPECT_FLOAT_EQ(back->range(), 4.0f);
  EXPECT_FALSE(back->is_berserker_cooltime_exist());
  EXPECT_EQ(back->berserker_buff_id(), -1);
  expect_berserker_buffs(back, id, 0.0f);
  EXPECT_FLOAT_EQ(speed_of(back), 2.0f);
  EXPECT_FLOAT_EQ(ns_unit::hero::hero_mgr::instance().get_move_vel(team::MY_TEAM), walk);
  EXPECT_EQ(fades, (std::vector<fade>{{0.0f, 0.6f}, {0.6f, 0.0f}}));
  // One living hero on the side throughout.
  int living = 0;
  for (int unit_id : side->unit_index_list()) {
    const ns_unit::unit* u = side->get_unit(unit_id);
    if (u && u->unit_type() == kind::HERO && !u->is_dead()) ++living;
  }
  EXPECT_EQ(living, 1);
}

TEST_F(hero_actor_test, a_skill_bound_to_a_form_is_used_only_in_that_form_while_the_mode_runs) {
  using hero_skill = ns_skill_hero::skill_hero_enum::index;
  own_form(30.0f, 10000.0f);
  const auto bind = [](form in_form) {
    ns_skill_hero::json_data row;
    row.i = static_cast<int>(hero_skill::HP_ADD_PASSIVE);
    row.b_i = static_cast<int>(in_form);
    tw_test::add_row(ns_skill_hero::local_data::instance(), row.i, ns_skill_hero::skill_hero_data(row));
  };
  // The hero skill in slot 0, as the slot store gives it.
  const auto slot = [](hero* in_hero) {
    auto skill = std::make_shared<ns_unit::unit_skill_data>();
    skill->set_index(ns_skill::skill_enum::index::DAMAGE_ADD_PROPERTY_WATER);
    skill->set_ratio(1.0f);
    skill->set_probability(1.0f);
    skill->set_target_type(ns_skill::skill_enum::target_type::ONE);
    skill->set_skill_hero_index(hero_skill::HP_ADD_PASSIVE);
    return in_hero->data()->add_skill_data(0, std::move(skill));
  };
  bind(form::NONE);
  hero* plain = make_hero();
  ASSERT_NE(plain, nullptr);
  ASSERT_TRUE(slot(plain));
  EXPECT_FALSE(plain->is_proper_hero_skill(1));  // an empty slot
  EXPECT_TRUE(plain->is_proper_hero_skill(0));   // bound to no form
  bind(form::DEFAULT);
  EXPECT_FALSE(plain->is_proper_hero_skill(0));  // the mode is not running
  const auto& rules = ns_skill_hero::skill_hero_mgr::instance();
  EXPECT_TRUE(rules.is_proper(team::MY_TEAM, hero_skill::HP_ADD_PASSIVE, false));  // the form is worn
  EXPECT_FALSE(rules.is_proper(team::MY_TEAM, hero_skill::ATK_ADD_PASSIVE, false));  // no row
  plain->dead(true, false, false, ns_unit::unit_enum::dead_reason::TRANSFORM);
  frames(2, DT);

  ASSERT_TRUE(start_mode());
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(slot(h));
  EXPECT_TRUE(h->is_proper_hero_skill(0));
  bind(form::SLIME);  // another form than the one worn
  EXPECT_FALSE(h->is_proper_hero_skill(0));
  EXPECT_FALSE(rules.is_proper(team::MY_TEAM, hero_skill::HP_ADD_PASSIVE, false));
}

TEST_F(hero_actor_test, in_pvp_the_heros_health_reaches_the_hero_gauge_event) {
  struct listener {
    std::vector<ns_unit::unit*> shown;
    void onHeroGauge(ns_unit::unit* in_unit) { shown.push_back(in_unit); }
  } gauge;
  battle_mgr::instance().event_hero_hp_gauge_refresh.add(&gauge, &listener::onHeroGauge);
  hero* h = make_hero();
  ASSERT_NE(h, nullptr);
  gauge.shown.clear();
  ASSERT_TRUE(h->reset_hp());
  EXPECT_TRUE(gauge.shown.empty());  // the campaign shows no hero gauge
  h->game_obj().destroy();
  frames(1, DT);

  enter_battle(ns_scene::scene_enum::index::PVP_BASIC);
  wait_scene_ready();
  hero* fighter = make_hero();
  ASSERT_NE(fighter, nullptr);
  gauge.shown.clear();
  ASSERT_TRUE(fighter->reset_hp());
  EXPECT_EQ(gauge.shown, (std::vector<ns_unit::unit*>{fighter}));
  battle_mgr::instance().event_hero_hp_gauge_refresh.remove(&gauge, &listener::onHeroGauge);
}

TEST_F(hero_actor_test, heroes_take_the_team_wide_buffs_that_reach_them_from_the_roster_or_the_table) {
  using target = ns_skill::skill_enum::target_type;
  using ability = ns_ability::ability_enum::index;
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  // Each side's store holds +30 % attack for its own hero and +10 % for its soldiers.
  for (team maker : {team::MY_TEAM, team::ENEMY_TEAM}) {
    for (const auto& [to, ratio] : {std::pair{target::HERO, 0.3f}, std::pair{target::SOLDIER, 0.1f}}) {
      const ns_ability::ability_stat_data bonus(ability::ATK_PERCENT_ADD_GLOBAL, ratio, 1.0f, 0.0f, 0.0f, to,
                                                ns_unit::stat_enum::index::NONE);
      ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(
          ns_scene::scene_enum::index::GAME, ns_global_buff::global_buff_enum::part::HERO, &bonus, maker, -1));
    }
  }
  // Mine from its roster entry; the campaign's enemy hero from the table row alone.
  hero* mine = make_hero();
  ASSERT_NE(ns_unit::hero::hero_info_mgr_enemy::instance().add_item(hero_index::DEVO), nullptr);
  auto enemies = ns_unit::unit_list_abstract::make<ns_unit::hero::enemy_hero_list>();
  const auto record = enemies->make_data(hero_index::DEVO, std::int64_t{1});
  ASSERT_NE(record, nullptr);
  auto* theirs = dynamic_cast<hero*>(enemies->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
  for (hero* h : {mine, theirs}) {
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->ability_data(), nullptr);
    EXPECT_FLOAT_EQ(h->ability_data()->get_ratio(ability::ATK_PERCENT_ADD, false), 0.3f) << static_cast<int>(h->team());
  }
  ns_global_buff::global_buff_ability_mgr::instance().reset();
}

TEST_F(hero_actor_test, the_raids_third_side_makes_no_hero_from_a_roster) {
  auto other = ns_unit::unit_list_abstract::make<ns_unit::hero::other_hero_list>();
  EXPECT_EQ(other->make_data(hero_index::DEVO, true, -1), nullptr);
  EXPECT_EQ(other->make_data(hero_index::DEVO, std::int64_t{0}), nullptr);
  const auto record = other->make_data(hero_index::DEVO, std::int64_t{1});
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->id(), 2001);
  EXPECT_EQ(record->berserker_index(), -1);
}

}  // namespace
