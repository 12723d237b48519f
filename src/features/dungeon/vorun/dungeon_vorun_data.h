// ns_dungeon::vorun::dungeon_vorun_data: one loaded level of "data/dungeon_vorun": the level and
// the level of its single vorun (a level whose value is below 1 cannot be entered). The vorun
// itself is the chapter theme's, by the level.
#pragma once

#include "src/features/dungeon/vorun/json_data.h"

namespace ns_dungeon::vorun {

class dungeon_vorun_data {
 public:
  int lv() const { return lv_; }
  int monster_lv() const { return monster_lv_; }

  // The fields of a file record; false for none.
  bool load(const json_data* in_data) {
    if (!in_data) return false;
    lv_ = in_data->l;
    monster_lv_ = in_data->m_l;
    return true;
  }

 private:
  int lv_ = -1;
  int monster_lv_ = -1;
};

}  // namespace ns_dungeon::vorun
