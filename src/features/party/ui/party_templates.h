// party_templates: the object templates of the party screens: the party row (three soldier
// pictures, slot 0 on the right), the rows of the save and load popups, the two popups and the
// name popup. The composition root registers them; each popup root is a full-screen dark
// background with the window inside.
#pragma once

#include "engine/core/game_object.h"

namespace ns_party {
class party_list;
}  // namespace ns_party

class party_templates {
 public:
  static constexpr const char* TAG = "party_templates";

  static constexpr const char* PARTY_SAVE_ITEM = "prefab/popup/party/party_save_item";
  static constexpr const char* PARTY_LOAD_ITEM = "prefab/popup/party/party_load_item";
  static constexpr int PARTY_LIST_PICTURES = 3;

  // A party row of PARTY_LIST_PICTURES pictures, centred at pos.
  static ns_party::party_list* make_party_list(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos);
  // The rows the lists instantiate.
  static void register_all();
  // The popups, registered by index.
  static void build_save(engine::game_object& root);
  static void build_load(engine::game_object& root);
  static void build_name_set(engine::game_object& root);
};
