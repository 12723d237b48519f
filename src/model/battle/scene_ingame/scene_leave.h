// ns_scene_ingame::scene_leave: the walk off screen that ends a battle scene. The SCENE_CHANGE
// states of the main stage, the dungeons and the raid step the battle (without cooldowns) while
// the party walks right, and change to the scene the game asked for once the party has passed the
// view's right edge, or after their longest wait.
#pragma once

namespace ns_scene_ingame {

class scene_ingame_abstract;

namespace scene_leave {

// Every living unit of my party stands at least one unit past the view's right edge; false
// outside a battle scene.
bool is_party_past_view();
// Changes to the scene the game asked for; false without the scene manager or when it refused.
bool change_to_next_scene();
// One frame of the walk: the battle stepped, io_time counted on by the frame, then the next scene
// once the party is past the view or io_time is over in_max_time. True when the change was asked.
bool step(scene_ingame_abstract& in_scene, float& io_time, float in_time_elapsed, float in_max_time);

}  // namespace scene_leave
}  // namespace ns_scene_ingame
