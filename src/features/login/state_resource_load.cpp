/*
 * Loads the atlases one group per execute call and dispatches the success on the call after the
 * last group. The index is the whole state: -1 is idle, 0 to 8 is the next group, and 9 means that
 * all are loaded.
 */
#include "src/features/login/state_resource_load.h"

#include <initializer_list>

#include "src/framework/loader/atlas_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/features/login/scene_login.h"

namespace ns_scene_login {

namespace {

using atlas = ns_atlas::atlas_enum::type;

// One group per update, in this order.
const std::initializer_list<atlas> GROUPS[] = {
    {atlas::COMMON},      {atlas::INGAME},         {atlas::SKILL_PIC},   {atlas::SOLDIER_PIC, atlas::SOLDIER_ICON},
    {atlas::EQUIPMENT1_PIC, atlas::ARMOR_ICON},    {atlas::TROPHY_PIC},  {atlas::COLLECTION_PIC},
    {atlas::MONSTER_PIC}, {atlas::DUNGEON_PIC},
};
constexpr int GROUP_COUNT = static_cast<int>(sizeof GROUPS / sizeof GROUPS[0]);

}  // namespace

void state_resource_load::enter(scene_login* in_owner) {
  if (in_owner) current_index_ = 0;
}

void state_resource_load::execute(scene_login* in_owner, float) {
  if (!in_owner || current_index_ < 0) return;
  if (current_index_ < GROUP_COUNT) {
    // Index 0 reports 26 and index 8 reports 34.
    progress(26 + current_index_);
    for (atlas a : GROUPS[current_index_]) ns_atlas::atlas_mgr::instance().load(a);
    ++current_index_;
    return;
  }
  // Idle again before the dispatch, so each entry sends the success once.
  current_index_ = -1;
  game_event_mgr::instance().dispatch_resource_load_succ();
}

}  // namespace ns_scene_login
