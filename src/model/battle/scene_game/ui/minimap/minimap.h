// ns_scene_game::minimap: the main stage's bar of the current chapter's 100 stages: the player's
// marker, the nearby rankers the ranking server reports and the chapter's final boss at the right
// end. Markers slide to a new place and their distance labels (10 m a stage) count to a new value;
// a tap opens the player's or the monster's profile; the player's marker wears the badge worn. A
// scene component of the HUD that only listens to events; hidden during a boss fight.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_move_ui.h"
#include "src/framework/tween/tween_value_dispatch.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/game_enum.h"
#include "src/model/battle/stage/ranking_near_user_data.h"

namespace ns_scene_game::minimap {

class minimap_item_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_game.minimap.minimap_item_abstract";

  virtual void init();
  // The label counts from the last distance to this one over 1 s; a negative one hides it
  // (false); the first is written at once.
  bool set_distance(int in_distance);
  // Slides to x in 0.5 s from the last x; the first placement jumps. True.
  bool set_pos_x(float in_pos_x);
  void set_x(float in_x);
  engine::vec2 pos() const;
  void show();
  void hide();
  int prev_distance() const { return prev_distance_; }
  float prev_pos_x() const { return prev_pos_x_; }

  void set_base_widgets(engine::ui::image* in_pic, engine::ui::text* in_distance,
                        ns_tween::tween_value_dispatch* in_tween_distance, ns_tween::tween_move_ui* in_tween_move) {
    img_pic_ = in_pic;
    txt_distance_ = in_distance;
    tween_distance_ = in_tween_distance;
    tween_move_ = in_tween_move;
  }
  engine::ui::image* img_pic() const { return img_pic_.get(); }
  engine::ui::text* txt_distance() const { return txt_distance_.get(); }

 protected:
  minimap_item_abstract() = default;
  void awake() override { init(); }
  void on_destroy() override;
  void onDistanceTween(float in_value);
  // Writes the distance's label and shows it.
  void write_distance(int in_distance);

  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_distance_;
  engine::ref<ns_tween::tween_value_dispatch> tween_distance_;
  engine::ref<ns_tween::tween_move_ui> tween_move_;
  int prev_distance_ = -1;
  float prev_pos_x_ = -1.0f;
};

class minimap_item_user : public minimap_item_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.minimap.minimap_item_user";

  void init() override;
  // False for an empty uid; otherwise the marker drawn and shown.
  bool set_info(const std::string& in_uid, const std::string& in_name, int in_armor_index, int in_badge_index,
                int in_distance, int in_rank, int in_lv, int in_chapter, int in_stage);
  void set_me(bool in_is_me);
  // The player's profile; nothing for an empty uid.
  void onClick();

  void set_widgets(engine::ui::text* in_rank, engine::game_object* in_me, ns_pic::badge* in_badge) {
    txt_rank_ = in_rank;
    game_obj_me_ = in_me;
    badge_ = in_badge;
  }
  engine::ui::text* txt_rank() const { return txt_rank_.get(); }
  engine::game_object* game_obj_me() const { return game_obj_me_.get(); }
  ns_pic::badge* badge() const { return badge_.get(); }
  int badge_index() const { return badge_index_; }
  const std::string& uid() const { return uid_; }
  int distance() const { return distance_; }
  int rank() const { return rank_; }

 private:
  engine::ref<engine::ui::text> txt_rank_;
  engine::ref<engine::game_object> game_obj_me_;
  engine::ref<ns_pic::badge> badge_;
  std::string uid_;
  std::string name_;
  int armor_index_ = -1;
  int badge_index_ = -1;
  int distance_ = -1;
  int rank_ = -1;
  int lv_ = -1;
  int chapter_ = -1;
  int stage_ = -1;
};

class minimap_item_boss : public minimap_item_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.minimap.minimap_item_boss";

  void init() override;
  // False for a monster without a table row; else caption, picture and distance, shown.
  bool set_info(int in_monster_index, int in_distance);
  // The monster's profile once a monster is set.
  void onClick();

  void set_widgets(engine::ui::image* in_img_text, engine::sprites::sprite_ptr in_boss,
                   engine::sprites::sprite_ptr in_vorun) {
    img_text_ = in_img_text;
    sprite_text_boss_ = std::move(in_boss);
    sprite_text_vorun_ = std::move(in_vorun);
  }
  int monster_index() const { return monster_index_; }

 private:
  engine::ref<engine::ui::image> img_text_;
  engine::sprites::sprite_ptr sprite_text_boss_;
  engine::sprites::sprite_ptr sprite_text_vorun_;
  int monster_index_ = -1;
};

class minimap : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_game.minimap.minimap";
  static constexpr float DISTANCE_RATIO_START = 0.1f;
  static constexpr float DISTANCE_RATIO_BOSS = 0.9f;
  static constexpr float DISTANCE_RATIO_PREV = 0.0f;
  static constexpr float DISTANCE_RATIO_NEXT = 1.0f;

  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  bool set_me();
  bool set_boss();
  void show();
  void hide();
  bool show_item(minimap_item_abstract* in_item);
  bool hide_item(minimap_item_abstract* in_item);
  minimap_item_user* get_item_user(int in_index) const;
  // The bar's place of a stage: 1..100 onto 0.1..0.9.
  static float ratio_of(int in_stage);
  // x on the bar of a ratio (clamped to 0..1); nothing while the width is below 1.
  bool place(minimap_item_abstract* in_item, float in_ratio);

  void onGameStateSet(game_enum::state in_state);
  void onResetIngameInfo();
  void onMyRankingRefresh(int in_lv, int in_rank);
  void onNearRankerSet(const std::vector<ns_ranking::ranking_near_user_data>* in_list);
  // The player's marker wears the badge just equipped.
  void onBadgeEquipRefresh(ns_scene::scene_enum::index, int) { set_me(); }

  void set_widgets(std::vector<minimap_item_user*> in_users, minimap_item_user* in_me, minimap_item_boss* in_boss);
  minimap_item_user* item_me() const { return item_me_.get(); }
  minimap_item_boss* item_boss() const { return item_boss_.get(); }
  float width() const { return width_; }

 protected:
  void awake() override;

 private:
  bool set_user(minimap_item_user* in_item, const ns_ranking::ranking_near_user_data& in_entry);

  std::vector<engine::ref<minimap_item_user>> item_user_list_;
  engine::ref<minimap_item_user> item_me_;
  engine::ref<minimap_item_boss> item_boss_;
  float width_ = 0.0f;
  int my_rank_lv_ = -1;
  int my_rank_ = -1;
};

}  // namespace ns_scene_game::minimap
