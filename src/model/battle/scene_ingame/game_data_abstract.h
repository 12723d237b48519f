// ns_scene_ingame::game_data_abstract: the numbers of one battle scene that its states read (the
// main stage's clear gold, say). The base answers no gold and does nothing on reset.
#pragma once

#include <memory>

#include "src/framework/core/infinity_number.h"

namespace ns_scene_ingame {

class game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.game_data_abstract";
  using number = lib_infinity_number::infinity_number;

  virtual ~game_data_abstract() = default;

  virtual void init() {}
  virtual bool reset() { return true; }
  virtual bool refresh_after_global_buff_setting() { return true; }
  // The gold a cleared fight pays; null in the base.
  virtual std::shared_ptr<number> clear_gold() const { return nullptr; }
  void dispose() {}

 protected:
  game_data_abstract() = default;
};

}  // namespace ns_scene_ingame
