// ns_scene_ingame::scroll_obj_list: one scroll layer, a row of pieces laid side by side. The row
// is made once from the piece templates (whole rounds of them, from the camera's left edge plus
// start_x until one widest template past its right edge) and kept filled by moving the piece
// that left the view on the left to the right end of the row, one per step; nothing is made or
// destroyed while the game scrolls. A layer is fixed in the world (the camera travels over it)
// or moves along with the camera (it stays on screen, in the late pass); either way it drifts
// left at vel units per unscaled second. Hears the floating-origin shift, the chapter-change
// layer swap and its restore, and the refresh after a chapter change. The piece templates are
// prototypes inside the chapter (inactive), copied with engine::templates::clone.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/scene_ingame/scroll_layout.h"
#include "src/model/battle/scene_ingame/scroll_obj_abstract.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/layer_enum.h"

namespace ns_scene_ingame {

class scroll_obj_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.scroll_obj_list";
  static constexpr float PADDING_OFFSET_X = scroll_layout::PADDING_OFFSET_X;
  enum class mode : int { NORMAL = 0, TRANSITION = 1 };

  // Authored settings, written by the chapter's template before the layer wakes.
  void set_prefab_items(std::vector<scroll_obj_abstract*> in_items);
  void set_vel(float in_value) { vel_ = in_value; }
  void set_start_x(float in_value) { start_x_ = in_value; }
  void set_padding_x(float in_value) { padding_x_ = in_value; }
  void set_use_padding_x_offset(bool in_value) { use_padding_x_offset_ = in_value; }
  void set_is_move_along_camera(bool in_value) { is_move_along_camera_ = in_value; }

  bool init();
  bool init_items();
  scroll_obj_abstract* make_item(int in_index, float in_left);
  bool refresh_bound();
  float calc_max_prefab_item_width();
  bool set_pos_x(scroll_obj_abstract* in_item, float in_left) const;
  float get_pos_x_using_offset(float in_origin_x) const;
  bool refresh_items(bool in_is_move);
  bool move(float in_move_elapsed);
  bool reset_pos(float in_left);
  bool reset_prev_camera_pos();
  bool set_mode(mode in_mode);
  bool set_layer(layer_enum::index in_layer);
  bool set_layer_change(layer_enum::index in_standard_layer);
  bool set_layer_restore();
  bool check_camera_move();
  bool check_camera_move_along_camera();

  void onRefresh(bool in_is_reset);
  void onLayerChange(layer_enum::index in_standard_layer) { set_layer_change(in_standard_layer); }
  void onLayerRestore() { set_layer_restore(); }
  void onPosXRestore(float in_value);

  bool add_event() override;
  bool remove_event() override;

  float camera_pos_x() const;
  float left() const;
  float right() const;
  float width() const;
  float vel() const { return vel_; }
  float bound_left() const { return bound_left_; }
  float bound_right() const { return bound_right_; }
  bool is_move_along_camera() const { return is_move_along_camera_; }
  bool is_move_pause() const { return is_move_pause_; }
  void set_is_move_pause(bool in_value) { is_move_pause_ = in_value; }
  float camera_pos_x_prev() const { return camera_pos_x_prev_; }
  void set_camera_pos_x_prev(float in_value) { camera_pos_x_prev_ = in_value; }
  std::vector<scroll_obj_abstract*> items() const;

 protected:
  void awake() override;
  void update() override;
  void late_update() override;

 private:
  // The live pieces as geometry (a destroyed one is missing) and back.
  std::vector<scroll_layout::piece> pieces() const;
  void write_back(const std::vector<scroll_layout::piece>& in_pieces, int in_only = -2);
  bool can_step() const;

  std::vector<engine::ref<scroll_obj_abstract>> prefab_items_;
  float vel_ = 0.2f;
  float start_x_ = 0.0f;
  float padding_x_ = 0.0f;
  bool use_padding_x_offset_ = true;
  bool is_move_along_camera_ = false;
  std::vector<engine::ref<scroll_obj_abstract>> items_;
  float bound_left_ = 0.0f;
  float bound_right_ = 0.0f;
  float camera_pos_x_prev_ = 0.0f;
  bool is_move_pause_ = false;
  bool is_move_along_camera_origin_ = false;
};

}  // namespace ns_scene_ingame
