// ns_scene_ingame::monster_buff: the enemy's property and abilities on the battle HUD, read from
// the first live enemy when a fight starts. A monster without a defence property shows nothing,
// whatever its abilities. A tap shows or hides the detail text.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/core/component.h"
#include "src/model/battle/rules/ability_enum.h"

namespace ns_ability {
class ability_container;
}
namespace ns_unit {
class unit;
}

namespace ns_scene_ingame {

class monster_buff : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.monster_buff";
  static constexpr const char* VALUE_COLOR = "#00FF99";

  // Hides itself for an empty text; else writes and shows it. True when shown.
  bool refresh();
  void onClick();
  void show();
  void hide();
  void refresh_text_visible();

  static std::string str_buff();
  static std::string str_property(const ns_unit::unit& in_unit);
  static std::string str_ability(const ns_unit::unit& in_unit);
  // One line per ability the container holds (a full record by its description, a summed value by
  // its resistance or plain text), zero values skipped; "" for none.
  static std::string str_ability(const ns_ability::ability_container* in_container);
  static std::string str_resistance(ns_ability::ability_enum::index in_index, float in_value);

  void set_txt_info(engine::ui::text* in_txt) { txt_info_ = in_txt; }
  engine::ui::text* txt_info() const { return txt_info_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_info_;
  bool is_info_visible_ = true;
};

}  // namespace ns_scene_ingame
