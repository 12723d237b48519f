// pick_templates: the object templates of the gacha popups: the result popup with its grid cell,
// the odds popup and the advert draw popup. The folder's registration registers them; each popup
// root is a full-screen dark background with the window inside.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class pick_templates {
 public:
  static constexpr const char* TAG = "pick_templates";

  static constexpr const char* PICK_RESULT_ITEM = "prefab/popup/pick/pick_result_item";
  // The rig the result cells' effects play ("normal").
  static constexpr const char* EFFECT_RIG = "pick_effect";

  // The cells the popups instantiate.
  static void register_all();
  // The popups, registered by index.
  static void build_result(engine::game_object& root);
  static void build_prob(engine::game_object& root);
  static void build_ad(engine::game_object& root);
};
