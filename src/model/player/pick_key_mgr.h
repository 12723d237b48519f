// ns_pick_key::pick_key_mgr: the gacha keys' facade: their names and the refresh event that the shop's
// red dots and pick buttons listen to. A change of a held count reaches listeners one frame after
// the key store's own refresh; several changes in one frame arrive as one event carrying the last
// key. Plain process-wide manager, main thread only.
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/event.h"
#include "src/model/player/pick_key_enum.h"

namespace ns_pick_key {

class pick_key_mgr {
 public:
  static constexpr const char* TAG = "ns_pick_key.pick_key_mgr";
  using delegate_refresh = void(pick_key_enum::index in_index);

  static pick_key_mgr& instance();

  ns_custom::event<delegate_refresh> event_refresh;
  // False when nobody listens; otherwise (re)starts the unique one-frame DELAY_REFRESH_PICK_KEY
  // timer, whose end raises event_refresh with the key; the timer's answer.
  bool dispatch_refresh(pick_key_enum::index in_index);
  // The text of the key's name ("PICK_FREE_..."); "" outside 0..6.
  std::string str_name(pick_key_enum::index in_index) const;
  // The sprite "card-count" of atlas COMMON for every key kind; null for NONE.
  engine::sprites::sprite_ptr get_pic(pick_key_enum::index in_index) const;

 private:
  pick_key_mgr() = default;
};

}  // namespace ns_pick_key
