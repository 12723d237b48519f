// ns_grow_pass::grow_pass_info_mgr: the player's growth-pass claims (save kind GROW_PASS): one
// record per step whose free or premium reward was claimed, keyed by step id in the order first
// claimed. A claim adds its record only once its reward was granted, so a refused claim leaves
// the records as they were (saves that hold an empty record from earlier versions still load).
// Each claim saves after 0.2 s (a burst of claims makes one write). Lazy process-wide singleton,
// main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/features/grow_pass/grow_pass_data.h"
#include "src/features/grow_pass/grow_pass_enum.h"
#include "src/features/grow_pass/grow_pass_info.h"
#include "src/framework/core/record_store.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_grow_pass {

inline constexpr char grow_pass_info_mgr_saved_data_name[] = "ns_grow_pass.grow_pass_info_mgr+saved_data";

class grow_pass_info_mgr : public record_store<saved_items<grow_pass_info, grow_pass_info_mgr_saved_data_name>> {
 public:
  static constexpr const char* TAG = "ns_grow_pass.grow_pass_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;

  static grow_pass_info_mgr& instance();

  int count() const { return data_.count(); }
  // The step ids with a record, in the order first claimed.
  const std::vector<std::int32_t>& index_list() const { return data_.items.index_list(); }
  // Null for a negative id and a step never claimed.
  std::shared_ptr<grow_pass_info> get_item(int in_index) const;
  // False for a negative id or a step never claimed; else the record's flag.
  bool did_receive_reward(int in_index, bool in_is_premium) const;

  // A step is ready: its free reward can be taken, or its premium one with the track's pass owned.
  bool has_take_enable_item(const grow_pass_data* in_step) const;
  // Some step of that track (NONE: of any track) is ready; false without the table.
  bool has_take_enable_item(grow_pass_enum::type in_type) const;

  // Claims one reward of a step: refused (false, nothing changed) for a null step, a negative id,
  // a step the hero has not reached, a reward already claimed, a premium reward without the pass
  // or a reward the grant refuses. A granted reward is marked in the step's record (made now on a
  // first claim); with in_need_notice its toast shows; with in_need_save a delayed save and an
  // upload follow.
  bool take_item(const grow_pass_data* in_step, bool in_is_premium, bool in_need_notice, bool in_need_save);

  // Forgets every claim and saves after the delay; true.
  bool reset_items();
  // Writes the GROW_PASS file now or after the delay; false without the save-data manager.
  bool save(bool in_is_direct) const;

 private:
  grow_pass_info_mgr() = default;
};

}  // namespace ns_grow_pass

// The record's codecs are built once, in grow_pass_info_mgr.cpp.
extern template struct serializer::record<ns_grow_pass::grow_pass_info_mgr::saved_data>;
