// The battle HUDs' root and small widgets as their templates make them: the full-screen overlay
// canvas a HUD hangs from, a centred caption and a gauge with its dark back, its horizontal fill
// and its centred text. Free functions over the popup kit.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/ui/text.h"

class gauge;

namespace ns_scene_ingame {

engine::ui::text* make_caption(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                               engine::vec2 in_size, int in_size_px, const std::string& in_text);
gauge* make_gauge(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos, engine::vec2 in_size,
                  engine::color in_fill);

}  // namespace ns_scene_ingame
