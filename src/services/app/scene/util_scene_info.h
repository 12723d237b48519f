// ns_scene::util_scene_info: the scene table, one row per scene index 0..13. Made full on
// creation; dispose drops the table.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/services/app/scene/scene_index_comparer.h"
#include "src/services/app/scene/scene_info.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_scene {

class util_scene_info : public disposable_interface {
 public:
  using table =
      data_struct<scene_enum::index, std::shared_ptr<scene_info>, scene_index_comparer::hash, scene_index_comparer>;

  util_scene_info() { init(); }

  void init();
  // False when the table does not exist; else the result of adding the row.
  bool init_item(scene_enum::index in_index, scene_enum::type in_type, const std::string& in_filename);
  // Null for NONE or an index without a row.
  std::shared_ptr<scene_info> get_item(scene_enum::index in_index) const;
  void dispose() override { items_.reset(); }
  const table* items() const { return items_ ? &*items_ : nullptr; }

 private:
  std::optional<table> items_;
};

}  // namespace ns_scene
