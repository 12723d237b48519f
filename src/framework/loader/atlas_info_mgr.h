// ns_atlas::atlas_info_mgr: the registry of atlas locations by atlas type. Plain process-wide
// manager, filled once on first use.
#pragma once

#include <memory>
#include <string>

#include "src/framework/loader/atlas_enum.h"
#include "src/framework/loader/atlas_info.h"
#include "src/framework/core/data_struct.h"

namespace ns_atlas {

class atlas_info_mgr {
 public:
  static constexpr const char* TAG = "ns_atlas.atlas_info_mgr";

  static atlas_info_mgr& instance();

  // Rebuilds the registry with the game's eleven rows.
  void init();
  // False for an empty file name; else the result of the table's add.
  bool init_item(atlas_enum::type in_type, const std::string& in_path, const std::string& in_filename);
  // Null for NONE or a type without a row.
  std::shared_ptr<atlas_info> get_item(atlas_enum::type in_type) const;
  std::string get_path(atlas_enum::type in_type) const;
  std::string get_filename(atlas_enum::type in_type) const;
  const data_struct<atlas_enum::type, std::shared_ptr<atlas_info>, atlas_type_hash>& items() const { return items_; }

 private:
  atlas_info_mgr() { init(); }
  data_struct<atlas_enum::type, std::shared_ptr<atlas_info>, atlas_type_hash> items_;
};

}  // namespace ns_atlas
