// ns_story::story_info_mgr: which stories the player has seen (save kind STORY). A change saves
// after half a second of unscaled time, so a reset followed by a push writes once. Lazy
// singleton, main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/features/story/story_index_comparer.h"
#include "src/services/save/save_data_interface.h"

namespace ns_story {

class story_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_story.story_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;
  using index = story_enum::index;
  using table = data_struct<index, bool, std::hash<index>, story_index_comparer>;

  struct saved_data {
    table items;
    static constexpr const char* nrbf_name = "ns_story.story_info_mgr+saved_data";
    static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_data::items)); }
  };

  static story_info_mgr& instance();

  // The stories in the order they were seen.
  std::vector<index> index_list() const { return items_.index_list(); }
  // False for NONE or a story seen already; else marks it seen and asks for a delayed save.
  bool push_data(index in_index);
  bool is_exist(index in_index) const;
  // Nothing seen, nothing saved (a new process's state).
  void init() { items_ = table{}; }

  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  story_info_mgr() = default;
  table items_;
};

}  // namespace ns_story

// The record's codecs are built once, in story_info_mgr.cpp.
extern template struct serializer::record<ns_story::story_info_mgr::saved_data>;
