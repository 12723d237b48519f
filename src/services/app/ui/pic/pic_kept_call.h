// ns_pic::pic_kept_call<Row>: a picture's set_info (row, team, scene, set) that arrived before the
// picture was set up, kept until its set-up draws it. The last call kept wins; a value owned by its
// picture.
#pragma once

#include <memory>

#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_pic {

template <class Row>
class pic_kept_call {
 public:
  using row_ptr = std::shared_ptr<Row>;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  bool has() const { return row_ != nullptr; }

  void keep(const row_ptr& in_row, team_type in_team, scene_index in_scene_index, int in_set_index) {
    row_ = in_row;
    team_ = in_team;
    scene_index_ = in_scene_index;
    set_index_ = in_set_index;
  }

  void clear() {
    row_.reset();
    team_ = team_type::NONE;
    scene_index_ = scene_index::NONE;
    set_index_ = -1;
  }

  // Clears the kept call, then hands it to in_draw (row, team, scene, set); false when none was kept.
  template <class Draw>
  bool replay(Draw&& in_draw) {
    if (!row_) return false;
    const row_ptr row = row_;
    const team_type team = team_;
    const scene_index scene = scene_index_;
    const int set = set_index_;
    clear();
    in_draw(row, team, scene, set);
    return true;
  }

 private:
  row_ptr row_;
  team_type team_ = team_type::NONE;
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_pic
