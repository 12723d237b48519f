// ns_grow_pass::grow_pass_info_mgr: the player's growth-pass claims (save kind GROW_PASS): one
// record per step claimed at least once, keyed by step id in the order first claimed. Lazy process-wide singleton, main thread only.
// least form: no claim rules (they come with the growth passes); the record is saved as it stands.
#pragma once

#include <memory>

#include "src/framework/core/record_store.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/features/grow_pass/grow_pass_info.h"

namespace ns_grow_pass {

inline constexpr char grow_pass_info_mgr_saved_data_name[] = "ns_grow_pass.grow_pass_info_mgr+saved_data";

class grow_pass_info_mgr : public record_store<saved_items<grow_pass_info, grow_pass_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_grow_pass.grow_pass_info_mgr";

  static grow_pass_info_mgr& instance();

  int count() const { return data_.count(); }
  // Null for a step never claimed.
  std::shared_ptr<grow_pass_info> get_item(int in_index) const { return data_.get_item(in_index); }
  // Some step of that pass type (NONE: of any) has a reward that can be taken now; without the
  // pass table no step is reachable, so none can.
  bool has_take_enable_item(grow_pass_enum::type in_type) const {
    (void)in_type;
    return false;
  }

 private:
  grow_pass_info_mgr() = default;
};

}  // namespace ns_grow_pass

// The record's codecs are built once, in grow_pass_info_mgr.cpp.
extern template struct serializer::record<ns_grow_pass::grow_pass_info_mgr::saved_data>;
