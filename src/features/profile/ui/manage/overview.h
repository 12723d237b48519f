// ns_profile::manage::overview: the own profile's header: the hero picture in the worn armour with
// the badge, the nickname, hero level and awakening, the furthest level and chapter, the badge's
// name and the main stage's first deck. It fills itself again when a badge set changes.
#pragma once

#include "engine/core/ref.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"

namespace engine::ui {
class text;
}  // namespace engine::ui
namespace ns_pic {
class pic_hero;
}  // namespace ns_pic
namespace ns_dungeon::overview {
class deck;
}  // namespace ns_dungeon::overview

namespace ns_profile::manage {

class overview : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_profile.manage.overview";
  static constexpr ns_scene::scene_enum::index SCENE_INDEX = ns_scene::scene_enum::index::GAME;

  struct widgets {
    ns_pic::pic_hero* pic = nullptr;
    engine::ui::text* txt_name = nullptr;
    engine::ui::text* txt_lv = nullptr;
    engine::ui::text* txt_stage = nullptr;
    engine::ui::text* txt_badge = nullptr;
    ns_dungeon::overview::deck* deck = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  // The player's own data; false without a hero.
  bool set_me();
  void onBadgeEquipRefresh(ns_scene::scene_enum::index in_scene, int in_set);
  bool add_event() override;
  bool remove_event() override;

  bool is_me() const { return is_me_; }
  engine::ui::text* txt_name() const { return txt_name_.get(); }
  engine::ui::text* txt_lv() const { return txt_lv_.get(); }
  engine::ui::text* txt_stage() const { return txt_stage_.get(); }
  engine::ui::text* txt_badge() const { return txt_badge_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<engine::ui::text> txt_stage_;
  engine::ref<engine::ui::text> txt_badge_;
  engine::ref<ns_dungeon::overview::deck> deck_;
  bool is_me_ = false;
};

}  // namespace ns_profile::manage
