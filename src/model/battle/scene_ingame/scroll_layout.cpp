/*
 * Computes where scenery pieces stand, without touching any game object. Callers copy their
 * objects into pieces, let these functions change the centres, and write the x values back.
 * Positions are centres while rows are reasoned about by their edges, so half a width is added or
 * taken off at each crossing. No state is kept between calls; a piece marked as not present keeps
 * its index but takes no room.
 */
#include "src/model/battle/scene_ingame/scroll_layout.h"

#include <algorithm>

namespace ns_scene_ingame {

float scroll_layout::advance(float in_width, float in_padding, bool in_use_offset) {
  return in_width + in_padding + (in_use_offset ? PADDING_OFFSET_X : 0.0f);
}

// With widths 4 and 6, a first left of 0, a bound of 15 and no padding or offset, the first round
// ends at 10, so a second is made: lefts 0, 4, 10, 14, ending at 20.
std::vector<scroll_layout::slot> scroll_layout::fill_row(const std::vector<float>& in_template_widths,
                                                         float in_first_left, float in_bound_right, float in_padding,
                                                         bool in_use_offset) {
  std::vector<slot> out;
  if (in_template_widths.empty()) return out;
  const int count = static_cast<int>(in_template_widths.size());
  float left = in_first_left;
  float round_start = left;
  int index = 0;
  while (true) {
    const float width = in_template_widths[index];
    // The slots gathered so far are kept, so a bad second template still leaves the first one
    // placed once.
    if (width < 0.0f) break;
    out.push_back({index, left});
    left += advance(width, in_padding, in_use_offset);
    if (++index < count) continue;
    // The bound is tested between rounds, never inside one. The second test stops an endless loop
    // when widths and padding add up to nothing or less, as zero widths with the offset do.
    if (left >= in_bound_right || !(left > round_start)) break;
    round_start = left;
    index = 0;
  }
  return out;
}

int scroll_layout::shift_and_recycle(std::vector<piece>& io_pieces, float in_shift, float in_bound_left,
                                     float in_padding, bool in_use_offset) {
  float max_right = -99999.0f;
  int candidate = -1;
  for (int i = 0; i < static_cast<int>(io_pieces.size()); ++i) {
    piece& p = io_pieces[i];
    if (!p.present) continue;
    p.x += in_shift;
    max_right = std::max(max_right, p.right());
    // Edges are compared after the shift. The loop goes on past the candidate because the
    // rightmost edge of the whole row is needed below.
    if (candidate < 0 && p.right() < in_bound_left) candidate = i;
  }
  // Three pieces of width 4 centred at 2, 6 and 10, shifted by -5 with a bound of 0: the first now
  // ends at -1 and the last at 7, so the first gets left edge 7, or 6.95 with the offset.
  if (candidate >= 0) io_pieces[candidate].set_left(max_right + in_padding + (in_use_offset ? PADDING_OFFSET_X : 0.0f));
  return candidate;
}

void scroll_layout::lay_out_row(std::vector<piece>& io_pieces, float in_left, float in_padding, bool in_use_offset) {
  for (piece& p : io_pieces) {
    if (!p.present) continue;
    p.set_left(in_left);
    in_left += advance(p.width, in_padding, in_use_offset);
  }
}

float scroll_layout::row_left(const std::vector<piece>& in_pieces) {
  float out = 0.0f;
  for (const piece& p : in_pieces) {
    if (p.present && (out == 0.0f || p.left() < out)) out = p.left();
  }
  return out;
}

float scroll_layout::row_right(const std::vector<piece>& in_pieces) {
  float out = 0.0f;
  for (const piece& p : in_pieces) {
    if (p.present && (out == 0.0f || p.right() > out)) out = p.right();
  }
  return out;
}

float scroll_layout::row_width(const std::vector<piece>& in_pieces) {
  float out = 0.0f;
  for (const piece& p : in_pieces) {
    if (p.present) out += p.width;
  }
  return out;
}

void scroll_layout::lay_out_strip(std::vector<piece>& io_pieces, float in_left) {
  bool is_first = true;
  for (piece& p : io_pieces) {
    if (!p.present) continue;
    // The offset is added to the centre but not to in_left, so three pieces of width 10 from 0
    // start at 0, 9.95 and 19.95, where lay_out_row would put the third at 19.9.
    p.x = in_left + p.width * 0.5f + (is_first ? 0.0f : STRIP_OFFSET_X);
    is_first = false;
    in_left += p.width;
  }
}

float scroll_layout::bridge_left_width(const std::vector<piece>& in_pieces) {
  return !in_pieces.empty() && in_pieces.front().present ? in_pieces.front().width : 0.0f;
}

float scroll_layout::bridge_right_width(const std::vector<piece>& in_pieces) {
  // Two pieces are required so that a lone piece counts as the left bridge and not as both.
  return in_pieces.size() >= 2 && in_pieces.back().present ? in_pieces.back().width : 0.0f;
}

float scroll_layout::chapter_left(float in_field_left, float in_bg_left) {
  if (in_field_left <= 0.0f) return in_bg_left;
  if (in_bg_left <= 0.0f) return in_field_left;
  // The later left edge wins here and the earlier right edge in chapter_right: a field from 2 to
  // 30 over a background from 5 to 28 gives a chapter from 5 to 28.
  return std::max(in_field_left, in_bg_left);
}

float scroll_layout::chapter_right(float in_field_right, float in_bg_right) {
  if (in_field_right <= 0.0f) return in_bg_right;
  if (in_bg_right <= 0.0f) return in_field_right;
  return std::min(in_field_right, in_bg_right);
}

scroll_layout::chapter_change scroll_layout::lay_out_chapter_change(float in_strip_left, float in_strip_width,
                                                                    float in_bridge_right_width,
                                                                    float in_camera_width) {
  chapter_change out;
  out.strip_left = in_strip_left;
  // A strip at 100, 30 wide, with a right bridge of 10 and a camera width of 20 gives layers_left
  // 119.95, objects_left 130, objects_right 149.95 and camera_x 140.25. The view then starts at
  // 130.25, just past the strip's end.
  out.layers_left = in_strip_left + in_strip_width - in_bridge_right_width + STRIP_OFFSET_X;
  out.objects_left = in_strip_left + in_strip_width;
  out.objects_right = out.layers_left + in_camera_width + in_bridge_right_width;
  out.camera_x = camera_target_x(in_camera_width, out.layers_left, in_bridge_right_width);
  return out;
}

float scroll_layout::camera_target_x(float in_camera_width, float in_chapter_next_left, float in_bridge_right_width) {
  return in_camera_width * 0.5f + in_chapter_next_left + in_bridge_right_width + CAMERA_TARGET_MARGIN;
}

}  // namespace ns_scene_ingame
