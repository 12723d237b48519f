// lib_util_buff::util_buff_abstract: the base of every feature's builder of team-wide buffs. A
// builder rebuilds its part of a side's team-wide buffs for one battle scene; this base remembers
// per scene (not per side) that the part was built, so that a repeated request or a scene change
// does not rebuild it unless forced. Owned by its feature; main thread only.
#pragma once

#include <memory>

#include "src/services/app/scene/scene_index_comparer.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"

namespace lib_util_buff {

class util_buff_abstract {
 public:
  using scene_index = ns_scene::scene_enum::index;

  virtual ~util_buff_abstract() = default;

  // A new empty set of flags.
  void init();
  // The scene's flag; false when absent.
  bool did_refresh(scene_index in_scene_index) const;
  // Marks the scene built; false for NONE.
  bool set_refresh(scene_index in_scene_index);
  // Whether to rebuild: false when the scene is marked and in_is_force is not set; otherwise
  // marks the scene (NONE is never marked) and answers true.
  bool check_refresh(scene_index in_scene_index, bool in_is_force);

 protected:
  util_buff_abstract() { init(); }
  util_buff_abstract(const util_buff_abstract&) = delete;
  util_buff_abstract& operator=(const util_buff_abstract&) = delete;

 private:
  using table = data_struct<scene_index, bool, ns_scene::scene_index_comparer::hash, ns_scene::scene_index_comparer>;
  std::unique_ptr<table> refresh_items_;
};

}  // namespace lib_util_buff
