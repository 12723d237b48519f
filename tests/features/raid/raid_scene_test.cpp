#include "tests/features/raid/raid_scene_fixture.h"

namespace tw_raid {
namespace {

class raid_scene_test : public raid_scene_fixture {};

TEST_F(raid_scene_test, probe) {
  enter_raid(5000, 8000, 3);
  state_type last = state();
  for (int i = 0; i < 3000 && state() != state_type::RESULT; ++i) {
    step();
    if (i % 300 == 0 && hero() && boss()) std::printf("  hurt_enable hero %d boss %d hero hp %s y %f %f boss max %s atk %s\n", hero()->is_hurt_enable(), boss()->is_hurt_enable(), hero()->hp()->ToString().c_str(), hero()->y(), boss()->y(), boss()->max_hp()->ToString().c_str(), hero()->stat() && hero()->stat()->attack() ? hero()->stat()->attack()->ToString().c_str() : "-");
    if (i % 300 == 0 && hero() && boss()) std::printf("  %d hero x %f st %d boss x %f st %d hp %s\n", i, hero()->x(), static_cast<int>(hero()->current_state_type()), boss()->x(), static_cast<int>(boss()->current_state_type()), boss()->hp()->ToString().c_str());
    if (state() != last) {
      last = state();
      if (last == state_type::BATTLE && std::getenv("MOVE_BOSS")) boss()->set_y(hero()->y());
      if (last == state_type::MAKE_OTHER_TEAM) {
        const auto* t = battle_mgr::instance().get_team(team::OTHER_TEAM);
        int k = 0;
        for (const auto& d : *t->make_reserved_list()) std::printf("[%d %d:%d]", k++, static_cast<int>(d->unit_type()), d->index());
        std::printf("\n");
      }
      std::printf("frame %d state %d my %d other %d enemy %d keys %lld\n", i, static_cast<int>(last), units(team::MY_TEAM),
                  units(team::OTHER_TEAM), units(team::ENEMY_TEAM), static_cast<long long>(keys()));
    }
  }
  {
    const auto* t = battle_mgr::instance().get_team(team::OTHER_TEAM);
    std::printf("other ids %zu reserved %d\n", t ? t->unit_index_list().size() : 0, t ? t->make_reserved_count() : -1);
  }
  if (auto* h = hero()) std::printf("hero x %f state %d dead %d\n", h->x(), static_cast<int>(h->current_state_type()), h->is_dead());
  if (auto* bb = boss()) std::printf("boss x %f state %d\n", bb->x(), static_cast<int>(bb->current_state_type()));
  const auto* b = boss();
  std::printf("boss %s\n", b && b->hp() ? b->hp()->ToString().c_str() : "-");
}

TEST_F(raid_scene_test, probe2) {
  enter_raid(1000000, 2000000, 3);
  ASSERT_TRUE(step_until_state(state_type::MAKE_OTHER_TEAM, 600));
  auto* t = battle_mgr::instance().get_team(team::OTHER_TEAM);
  for (int i = 0; i < 200 && t->make_reserved_count() > 0; ++i) {
    const auto d = t->make_reserved_list()->front();

    auto* u = t->make_reserved_item(false, true, 0.0f);
    if (u && u->is_dead()) std::printf("%d type %d idx %d dead st %d hp %s\n", i, static_cast<int>(d->unit_type()), d->index(), static_cast<int>(u->current_state_type()), u->hp() ? u->hp()->ToString().c_str() : "-");
  }
}
}  // namespace
}  // namespace tw_raid
namespace tw_raid {
namespace {
TEST_F(raid_scene_test, probe3) {
  enter_raid(5000, 8000, 3);
  ASSERT_TRUE(step_until_state(state_type::MAKE_OTHER_TEAM, 600));
  auto* t = battle_mgr::instance().get_team(team::OTHER_TEAM);
  for (int i = 0; i < 12; ++i) {
    if (i == 7) {
      for (int id : t->unit_index_list()) {
        const auto* u = t->get_unit(id);
        if (u && (u->is_dead() || !u->hp())) std::printf("dead id %d type %d idx %d hp %s st %d\n", id, static_cast<int>(u->unit_type()), u->index(), u->hp() ? u->hp()->ToString().c_str() : "-", static_cast<int>(u->current_state_type()));
      }
    }
    std::printf("frame %d state %d ids %zu alive %d reserved %d\n", i, static_cast<int>(state()), t->unit_index_list().size(), units(team::OTHER_TEAM), t->make_reserved_count());
    step();
  }
}
}  // namespace
}  // namespace tw_raid
namespace tw_raid {
namespace {
TEST_F(raid_scene_test, probe4) {
  enter_raid(5000, 8000, 3);
  ASSERT_TRUE(step_until_state(state_type::MAKE_ENEMY_TEAM, 600));
  auto* t = battle_mgr::instance().get_team(team::OTHER_TEAM);
  for (int id : t->unit_index_list()) {
    auto* u = t->get_unit(id);
    if (!u || !u->is_dead()) continue;
    std::printf("id %d idx %d reset_stat %d hp %s\n", id, u->index(), u->reset_stat(), u->hp() ? u->hp()->ToString().c_str() : "-");
    std::printf("  reset %d hp %s\n", u->reset(true, ns_unit::unit_enum::make_type::NORMAL), u->hp() ? u->hp()->ToString().c_str() : "-");
    break;
  }
}
}  // namespace
}  // namespace tw_raid
