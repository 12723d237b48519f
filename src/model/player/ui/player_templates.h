// player_templates: the object templates of the player-data views: the reward result popups and
// their list row, the goods help popup, the battle-field reward drops and the goods bar with its
// counters. The composition root registers them; each popup root is a full-screen dark
// background (tapping it is the "outside" tap) carrying a canvas group for the fade and the popup
// class, with the window inside.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

namespace ns_pic {
class pic_equipment;
class pic_armor;
class pic_soldier;
class star_list;
}  // namespace ns_pic

class player_templates {
 public:
  static constexpr const char* TAG = "player_templates";

  static constexpr const char* REWARD_TAKE_RESULT = "prefab/popup/reward/reward_take_result";
  static constexpr const char* REWARD_TAKE_RESULT_ITEM = "prefab/popup/reward/reward_take_result_item";
  static constexpr const char* REWARD_TAKE_RESULT_SINGLE = "prefab/popup/reward/reward_take_result_single";
  static constexpr const char* GOODS_HELP = "prefab/popup/goods/goods_help";
  // The goods bar (its counters for every goods it can show; gold and star stones by default),
  // the key counter and the reward and cost slots.
  static constexpr const char* GOODS_BAR = "prefab/goods/goods_bar";
  static constexpr const char* GOODS_KEY = "prefab/goods/goods_key";
  static constexpr const char* SLOT = "prefab/goods/slot";
  static constexpr const char* SLOT2 = "prefab/goods/slot2";
  static constexpr const char* SLOT3 = "prefab/goods/slot3";
  // The looks of the battle-field drops, under "prefab/reward/ingame/{look}".
  static constexpr const char* REWARD_OBJ_NORMAL = "reward_obj_normal";
  static constexpr const char* REWARD_OBJ_BLACKBALL = "reward_obj_blackball";
  static constexpr const char* REWARD_OBJ_DARK_SLIME = "reward_obj_dark_slime";
  static constexpr const char* REWARD_OBJ_LUCKY_BAG = "reward_obj_lucky_bag";
  static constexpr const char* REWARD_OBJ_PUMPKIN = "reward_obj_pumpkin";
  static constexpr const char* REWARD_OBJ_SANTA_SLIME = "reward_obj_santa_slime";

  // An equipment picture with every mark (level, grade, cards, element, stars, lock, equipped),
  // 200 x 200 under the parent, hidden until it draws a row.
  static ns_pic::pic_equipment* make_pic_equipment(engine::game_object* in_parent);
  // An armour picture on the hero's figure (level, equipped mark, owned layer, chapter hint),
  // 200 x 200 under the parent, hidden until it draws a row.
  static ns_pic::pic_armor* make_pic_armor(engine::game_object* in_parent);
  // A soldier picture with its marks (level, cards, element, stars, equipped), the same way.
  static ns_pic::pic_soldier* make_pic_soldier(engine::game_object* in_parent);

  // A row of five stars (150 x 30, 70 px under the parent's centre), as the pictures carry.
  static ns_pic::star_list* make_star_list(engine::game_object* in_parent);

  // Registers (or re-registers) every template above.
  static void register_all();
};
