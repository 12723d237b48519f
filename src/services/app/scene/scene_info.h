// ns_scene::scene_info: one row of the scene table: index, kind and the file name under which
// the engine loads the scene. Read-only after construction.
#pragma once

#include <string>

#include "src/services/game/scene_enum.h"

namespace ns_scene {

class scene_info {
 public:
  scene_info(scene_enum::index in_index, scene_enum::type in_type, std::string in_filename)
      : index_(in_index), type_(in_type), filename_(std::move(in_filename)) {}

  scene_enum::index index() const { return index_; }
  scene_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }

 private:
  scene_enum::index index_ = scene_enum::index::NONE;
  scene_enum::type type_ = scene_enum::type::NONE;
  std::string filename_;
};

}  // namespace ns_scene
