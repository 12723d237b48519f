#include "src/features/raid/nightcat/raid_nightcat_mgr.h"

namespace ns_raid_nightcat {

raid_nightcat_mgr& raid_nightcat_mgr::instance() {
  static raid_nightcat_mgr mgr;
  return mgr;
}

void raid_nightcat_mgr::set_monster_hp(const number& in_hp, const number& in_hp_max) {
  monster_hp_ = in_hp;
  monster_hp_max_ = in_hp_max;
}

void raid_nightcat_mgr::init() {
  monster_hp_ = number();
  monster_hp_max_ = number();
}

}  // namespace ns_raid_nightcat
