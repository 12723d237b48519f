// Runs layouts. A rebuild of a rectangle lays out its subtree: children first (so a row of rows
// knows its rows' sizes), then its own size fitter and layout group; a second pass settles
// children whose size the parent set. Only objects where something their layout reads changed
// since their last layout are laid out again (the result is the same as laying out everything).
// mark_layout_for_rebuild queues a rebuild for the end of the frame (the late phase); the same
// rectangle is rebuilt once however often it is marked.
#pragma once

#include "engine/core/vec2.h"

namespace engine::ui {

class rect_transform;

class layout_rebuilder {
 public:
  static void force_rebuild_layout_immediate(rect_transform& root);
  static void mark_layout_for_rebuild(rect_transform& root);
  // What a layout reads of a child: a layout element's preferred sizes, else its layout group's
  // or text's preferred size, or its image's sprite size, else its current size.
  static vec2 preferred_size(rect_transform& child);
  // How many rebuilds ran (tests read it to see that marks coalesce).
  static long long rebuild_count();

 private:
  // in_parent_size: the size of rt's parent (passed down the walk).
  static bool rebuild_tree(rect_transform& rt, vec2 in_parent_size);
};

}  // namespace engine::ui
