// Laying a skill effect's buff on a unit: the refusals, the cooldown entry that is the buff's
// life, a stat buff under the entry's id, a damage-over-time record, and its undo.
#include "src/battle/rules/buff/util_buff.h"

#include <gtest/gtest.h>

#include "src/battle/objects/skill/skill_effect_data.h"
#include "src/battle/rules/buff/util_buff_restore.h"
#include "src/battle/rules/stat/unit_stat.h"
#include "src/battle/unit/unit_data.h"
#include "tests/battle/unit/unit_fixture.h"

namespace {

using buff = ns_buff::buff_enum::index;

// Each test lays effects on units that the inherited battle fixture makes, then checks three
// traces of the buff: the cooldown entry, the changed stat and the damage record. The helpers are
// static because they need nothing from the fixture.
class util_buff_test : public unit_fixture {
 protected:
  // Probability comes before ratio here, but the constructor takes ratio first, so the two are
  // swapped on the way through. Both are floats, and a mix-up would still compile. The remaining
  // arguments are fixed, so results differ only by what a test passes.
  static ns_skill::skill_effect_data effect(buff in_buff, float in_duration, float in_probability, float in_ratio,
                                            std::shared_ptr<ns_unit::hurt_dps_data> in_dps = nullptr) {
    return ns_skill::skill_effect_data(ns_skill::skill_enum::index::NONE, in_duration, in_ratio, in_probability,
                                       in_buff, std::move(in_dps), nullptr, false, nullptr, 0.0f, true, -1.0f,
                                       ns_property::property_enum::index::NONE);
  }
  static const ns_unit::util_buff& util() { return ns_unit::util_buff::instance(); }
  static double attack(const ns_unit::unit* in_unit) { return in_unit->stat()->attack()->real_value().to_double(); }
};

TEST_F(util_buff_test, refusals_lay_nothing) {
  enter_battle();
  test_unit* from = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* target = make_ready(team::MY_TEAM, 2, kind::SOLDIER);
  struct row {
    const char* name;
    ns_skill::skill_effect_data e;
  };
  // The last two rows each spoil one value of an otherwise workable effect: probability 0 can
  // never succeed, and 0.05 falls below the shortest duration accepted for a timed buff.
  const row rows[] = {
      {"no buff", effect(buff::NONE, 5.0f, 1.0f, 0.5f)},
      {"never", effect(buff::ATK_ADD, 5.0f, 0.0f, 0.5f)},
      {"too short for a timed buff", effect(buff::ATK_ADD, 0.05f, 1.0f, 0.5f)},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(util().do_buff(target, from, &r.e));
    EXPECT_FALSE(target->is_exist_cooltime(cool::BUFF_ATK_ADD));
  }
  // This effect is good in itself, so the two refusals below can come only from the null effect
  // and the null target.
  const auto sure = effect(buff::ATK_ADD, 5.0f, 1.0f, 0.5f);
  EXPECT_FALSE(util().do_buff(target, from, nullptr));
  EXPECT_FALSE(util().do_buff(nullptr, from, &sure));
}

TEST_F(util_buff_test, a_stat_buff_lives_as_its_cooldown_entry_and_is_undone_by_its_id) {
  enter_battle();
  test_unit* from = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* target = make_ready(team::MY_TEAM, 2, kind::SOLDIER);
  // Read before the buff is laid, as the reference for both the rise and the exact return.
  const double base = attack(target);
  const auto up = effect(buff::ATK_ADD, 5.0f, 1.0f, 0.5f);
  ASSERT_TRUE(util().do_buff(target, from, &up));
  ASSERT_TRUE(target->is_exist_cooltime(cool::BUFF_ATK_ADD));
  EXPECT_GT(attack(target), base);
  // A cure undoes exactly it.
  ASSERT_TRUE(target->recover_status(buff::ATK_ADD));
  EXPECT_DOUBLE_EQ(attack(target), base);
}

TEST_F(util_buff_test, a_poison_carries_its_damage_record_made_only_for_ticking_buffs) {
  enter_battle();
  test_unit* from = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* target = make_ready(team::ENEMY_TEAM, 6001, kind::MONSTER, 3.0f);
  // Two separate grounds for getting no record: an attack buff does not tick, and a poison without
  // a source unit has nobody to belong to.
  EXPECT_FALSE(util().make_dps_data(from, buff::ATK_ADD, 1.0f));
  EXPECT_FALSE(util().make_dps_data(nullptr, buff::POISON, 1.0f));
  const auto record = util().make_dps_data(from, buff::POISON, 9.0f);
  ASSERT_TRUE(record);
  EXPECT_FLOAT_EQ(record->ratio(), 5.0f);  // held at 5
  // The lower end of the same range: a ratio of 0 becomes 1, just as 9 became 5 above.
  EXPECT_FLOAT_EQ(util().make_dps_data(from, buff::POISON, 0.0f)->ratio(), 1.0f);
  EXPECT_EQ(record->get_unit(), from);
  const auto poison = effect(buff::POISON, 3.0f, 1.0f, 1.0f, record);
  ASSERT_TRUE(util().do_buff(target, from, &poison));
  // One successful call must leave both traces, the record on the unit's data and the cooldown
  // entry that times it.
  EXPECT_EQ(target->data()->get_count_hurt_dps_item(buff::POISON), 1);
  EXPECT_TRUE(target->is_exist_cooltime(cool::BUFF_POISON));
}

}  // namespace
