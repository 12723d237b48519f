// ns_dungeon::info::dungeon_info_vorun: the popup DUNGEON_INFO_VORUN that describes a vorun dungeon
// level: its vorun's picture, "level - name" as the title, then the monsters' element and the
// difficulty buffs the level gives them (the same lines the battle HUD shows). Opened with
// info_vorun_params; refused below level 1 and for a level without a vorun.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/services/app/popup/popup.h"

namespace ns_dungeon::info {

class dungeon_info_vorun : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon.info.dungeon_info_vorun";
  static constexpr const char* VALUE_COLOR = "#00FF99";
  using monster_index = ns_unit::monster::monster_enum::index;

  bool set_info(const obj_list& in_obj_list) override;
  bool set_title(monster_index in_monster, int in_lv);
  bool set_pic(monster_index in_monster);
  bool set_desc(int in_lv);
  // "{property line}\n{buff lines}".
  static std::string str_desc(int in_lv);
  // "MONSTER_PROPERTY" with the level's element; "" when it has none.
  static std::string str_property(int in_lv);
  // The buffs the level gives its monsters, one a line.
  static std::string str_ability(int in_lv);
  // The damage-taken reduction against one attacking element as "PROPERTY_RESISTEANCE_DESC"; ""
  // for a zero ratio and for every other ability.
  static std::string str_resistance(ns_ability::ability_enum::index in_ability, float in_ratio);

  void set_widgets(engine::ui::image* in_img_pic, engine::ui::text* in_txt_title, engine::ui::text* in_txt_desc) {
    img_pic_ = in_img_pic;
    txt_title_ = in_txt_title;
    txt_desc_ = in_txt_desc;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }

  static void build(engine::game_object& in_root);

 protected:
  void init() override {}

 private:
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
};

}  // namespace ns_dungeon::info
