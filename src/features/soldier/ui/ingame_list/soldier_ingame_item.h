// ns_soldier::ingame_list::soldier_ingame_item: one icon of the in-battle soldier list: the soldier
// of one party slot with its level, awakening, stars, property and skill cooldown gauge, or the
// empty look for an empty slot. Made and destroyed by its list; in the main stage a tap opens the
// soldier manage popup on that soldier.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/ui/pic/property.h"
#include "src/framework/widget/star_list.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/services/game/team_enum.h"
#include "src/features/soldier/ui/ingame_list/skill_cooltime.h"

namespace ns_soldier::ingame_list {

class soldier_ingame_item : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_soldier.ingame_list.soldier_ingame_item";
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;
  using team_type = ns_team::team_enum::team_type;

  engine::game_object* get_game_obj() override { return &game_obj(); }
  void set_base_info(team_type in_team, int in_slot) {
    team_ = in_team;
    slot_ = in_slot;
  }
  // Stores the soldier and draws it.
  bool set_info(soldier_index_t in_soldier);
  // The icon (true), or the empty look when the side does not own the soldier or it has no row.
  bool refresh();
  void reset();
  // The gauge from the battle unit's skill slot 0; hidden (false) without a unit or for a
  // cooldown under a second.
  bool refresh_cooltime();
  bool set_cooltime(float in_remain_sec) { return cooltime_ && cooltime_->set_info(in_remain_sec); }
  void onClick();

  struct widgets {
    engine::ui::image* img_pic = nullptr;
    engine::ui::text* txt_lv = nullptr;
    engine::ui::text* txt_awakening = nullptr;
    ns_pic::star_list* star = nullptr;
    skill_cooltime* cooltime = nullptr;
    ns_pic::property* property = nullptr;
  };
  void set_widgets(const widgets& in_w) {
    img_pic_ = in_w.img_pic;
    txt_lv_ = in_w.txt_lv;
    txt_awakening_ = in_w.txt_awakening;
    star_ = in_w.star;
    cooltime_ = in_w.cooltime;
    property_ = in_w.property;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_lv() const { return txt_lv_.get(); }
  engine::ui::text* txt_awakening() const { return txt_awakening_.get(); }
  ns_pic::star_list* star() const { return star_.get(); }
  skill_cooltime* cooltime() const { return cooltime_.get(); }
  ns_pic::property* property() const { return property_.get(); }
  team_type team() const { return team_; }
  int slot() const { return slot_; }
  soldier_index_t soldier_index() const { return soldier_index_; }

 private:
  void set_pic();

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_awakening_;
  engine::ref<ns_pic::star_list> star_;
  engine::ref<skill_cooltime> cooltime_;
  engine::ref<ns_pic::property> property_;
  team_type team_ = team_type::NONE;
  int slot_ = -1;
  soldier_index_t soldier_index_ = soldier_index_t::NONE;
};

}  // namespace ns_soldier::ingame_list
