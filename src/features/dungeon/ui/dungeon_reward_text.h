// The pieces the dungeon sweep and result popups share: the player's badge, the reward line of a
// dungeon that pays goods, and the gate's bare amount with its goods picture.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "src/framework/core/infinity_number.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/features/dungeon/dungeon_enum.h"

namespace ns_dungeon::ui {

// The badge worn in the current scene's current set, shown, or hidden when there is none; false
// without the control.
bool show_badge(ns_pic::badge* in_badge);
// "REWARD : {goods x amount}" with the dungeon's goods (the dwarf's in "#00FFFF", the flame's in
// "#FF0000"); "x amount" for the gate.
std::string str_reward(dungeon_enum::index in_dungeon, const lib_infinity_number::infinity_number& in_amount);
// The gate's goods picture at its native size, hidden when there is none; false without the image.
bool show_gate_reward_pic(engine::ui::image* in_img);

}  // namespace ns_dungeon::ui
