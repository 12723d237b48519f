// ns_scene_ingame::scroll_layout: the geometry of the scenery's rows as pure functions over
// pieces (centre x and width): how a scroll layer fills its row and recycles the piece that left
// the view, how a row is laid from a left edge, the bridge strip's layout, a chapter's edges, and
// where the next chapter and the camera go for a chapter change. The scroll layers, the strip,
// the chapters and the main stage background place their objects through these.
#pragma once

#include <vector>

namespace ns_scene_ingame {

class scroll_layout {
 public:
  // Every step between neighbours of a scroll layer is shortened by this so no seam shows.
  static constexpr float PADDING_OFFSET_X = -0.05f;
  // Each strip piece after the first stands this far left of its abutting place.
  static constexpr float STRIP_OFFSET_X = -0.05f;
  // The camera stops this far past the next chapter's start plus the right bridge.
  static constexpr float CAMERA_TARGET_MARGIN = 0.3f;

  struct piece {
    float x = 0.0f;
    float width = 0.0f;
    // A missing piece (a null entry) is skipped everywhere.
    bool present = true;
    float left() const { return x - width * 0.5f; }
    float right() const { return x + width * 0.5f; }
    void set_left(float in_left) { x = in_left + width * 0.5f; }
  };
  // One piece to make when a row is filled: which template, and its left edge.
  struct slot {
    int template_index = 0;
    float left = 0.0f;
    bool operator==(const slot&) const = default;
  };
  // Where a chapter change puts things.
  struct chapter_change {
    float strip_left = 0.0f;        // the strip's first piece starts here
    float layers_left = 0.0f;       // the next chapter's layers start here
    float objects_left = 0.0f;      // its followers and decoration: left edge ...
    float objects_right = 0.0f;     // ... and right edge
    float camera_x = 0.0f;          // the camera's centre at the end of the glide
  };

  // From one left edge to the next: width + padding, less 0.05 with the offset.
  static float advance(float in_width, float in_padding, bool in_use_offset);

  // The row made at a layer's creation: templates repeated in order from in_first_left, whole
  // rounds only, until a round ends at or beyond in_bound_right. A template of negative width
  // cannot be made and ends the filling. A round that does not move the running edge right ends
  // it too (the row could never reach the bound).
  static std::vector<slot> fill_row(const std::vector<float>& in_template_widths, float in_first_left,
                                    float in_bound_right, float in_padding, bool in_use_offset);

  // Shifts every piece by in_shift, then moves the first piece (in list order) whose right edge
  // is left of in_bound_left so that its left edge follows the rightmost right edge. At most one
  // piece moves; its index, or -1.
  static int shift_and_recycle(std::vector<piece>& io_pieces, float in_shift, float in_bound_left, float in_padding,
                               bool in_use_offset);

  // Lays the pieces side by side from in_left; the offset accumulates piece after piece.
  static void lay_out_row(std::vector<piece>& io_pieces, float in_left, float in_padding, bool in_use_offset);

  // The smallest left edge, the largest right edge (a running 0 counts as not yet set), the sum
  // of the widths; each 0 without pieces.
  static float row_left(const std::vector<piece>& in_pieces);
  static float row_right(const std::vector<piece>& in_pieces);
  static float row_width(const std::vector<piece>& in_pieces);

  // The bridge strip from in_left: each piece abuts the previous one, and every piece after the
  // first stands 0.05 left of that place (the offset does not accumulate).
  static void lay_out_strip(std::vector<piece>& io_pieces, float in_left);
  // Width of the strip's first piece; of its last one when it has at least two, else 0.
  static float bridge_left_width(const std::vector<piece>& in_pieces);
  static float bridge_right_width(const std::vector<piece>& in_pieces);

  // A chapter spans the stretch both its field and background cover; a value <= 0 is missing.
  static float chapter_left(float in_field_left, float in_bg_left);
  static float chapter_right(float in_field_right, float in_bg_right);

  // A chapter change whose strip starts at in_strip_left: the next chapter's layers begin 0.05
  // before the strip's last piece, its followers take the strip's end as their left edge, and
  // the camera glides until its centre stands past the next chapter's start and the right bridge.
  static chapter_change lay_out_chapter_change(float in_strip_left, float in_strip_width, float in_bridge_right_width,
                                               float in_camera_width);
  static float camera_target_x(float in_camera_width, float in_chapter_next_left, float in_bridge_right_width);
};

}  // namespace ns_scene_ingame
