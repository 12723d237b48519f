// ns_pic::pic_kept_call<Row>: a picture's set_info (row, team, scene, set) that arrived before the
// picture was set up, kept until its set-up draws it. The last call kept wins; a value owned by its
// picture.
#pragma once

#include <optional>

namespace ns_pic {

template <class Row>
class pic_kept_call {
 public:
  static constexpr int NONE = -1;

  bool has() const { return row_.has_value(); }

  void keep(const std::optional<Row>& in_row, int in_team, int in_scene_index, int in_set_index) {
    row_ = in_row;
    team_ = in_team;
    scene_index_ = in_scene_index;
    set_index_ = in_set_index;
  }

  void clear() {
    row_.reset();
    team_ = scene_index_ = set_index_ = NONE;
  }

  // Clears the kept call, then hands it to in_draw (row, team, scene, set); false when none was kept.
  template <class Draw>
  bool replay(Draw&& in_draw) {
    if (!row_) return false;
    const std::optional<Row> row = row_;
    const int team = team_, scene = scene_index_, set = set_index_;
    clear();
    in_draw(row, team, scene, set);
    return true;
  }

 private:
  std::optional<Row> row_;
  int team_ = NONE;
  int scene_index_ = NONE;
  int set_index_ = NONE;
};

}  // namespace ns_pic
