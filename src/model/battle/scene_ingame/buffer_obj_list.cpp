/*
 * Keeps a row of bridge pieces and turns it into plain position and width records for
 * scroll_layout, which does the layout and edge arithmetic; reset_pos then writes the resulting x
 * values back to the pieces. Pieces are measured one frame after start or by the first reset_pos,
 * whichever comes first.
 */
#include "src/model/battle/scene_ingame/buffer_obj_list.h"

#include "engine/core/game_object.h"

namespace ns_scene_ingame {

void buffer_obj_list::set_items(std::vector<buffer_obj*> in_items) {
  items_.clear();
  for (buffer_obj* item : in_items) items_.emplace_back(item);
}

engine::routine buffer_obj_list::init_routine() {
  co_await engine::next_frame{};
  init_items();
  hide();
}

bool buffer_obj_list::init_items() {
  for (auto& item : items_) {
    if (item) item->init();
  }
  return !items_.empty();
}

std::vector<scroll_layout::piece> buffer_obj_list::pieces() const {
  std::vector<scroll_layout::piece> out;
  for (const auto& item : items_) {
    const buffer_obj* p = item.get();
    // An empty ref still takes a slot, marked false, so that row indices match items_ when
    // reset_pos writes back.
    out.push_back(p ? scroll_layout::piece{p->x(), p->width(), true} : scroll_layout::piece{0.0f, 0.0f, false});
  }
  return out;
}

bool buffer_obj_list::reset_pos(float in_left) {
  if (items_.empty()) return false;
  // init does nothing on a piece that already ran it, so repeating it here only matters when
  // init_routine has not got that far yet.
  init_items();
  auto row = pieces();
  scroll_layout::lay_out_strip(row, in_left);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (buffer_obj* p = items_[i].get()) p->set_x(row[i].x);
  }
  return true;
}

bool buffer_obj_list::set_pos_x(buffer_obj* in_item, float in_left, bool in_use_offset) const {
  if (!in_item) return false;
  // The x is the piece's centre: in_left 10 and width 4 give 12, plus OFFSET_X when asked for.
  in_item->set_x(in_left + in_item->width() * 0.5f + (in_use_offset ? OFFSET_X : 0.0f));
  return true;
}

float buffer_obj_list::get_item_width(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size()) || !items_[in_index]) return 0.0f;
  return items_[in_index]->width();
}

void buffer_obj_list::show() { game_obj().set_active(true); }
void buffer_obj_list::hide() { game_obj().set_active(false); }

float buffer_obj_list::left() const { return scroll_layout::row_left(pieces()); }
float buffer_obj_list::width() const { return scroll_layout::row_width(pieces()); }
float buffer_obj_list::bridge_left_width() const { return scroll_layout::bridge_left_width(pieces()); }
float buffer_obj_list::bridge_right_width() const { return scroll_layout::bridge_right_width(pieces()); }

}  // namespace ns_scene_ingame
