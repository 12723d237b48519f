// ns_tutorial::tutorial_info_mgr: which tutorials the player has finished, in the order they were
// finished (save kind TUTORIAL). Every change is written at once: a finished tutorial must never
// play again after a crash. Lazy singleton, main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/features/tutorial/tutorial_index_comparer.h"
#include "src/services/save/save_data_interface.h"

namespace ns_tutorial {

class tutorial_info_mgr : public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_info_mgr";
  using index = tutorial_enum::index;
  using table = data_struct<index, bool, std::hash<index>, tutorial_index_comparer>;

  struct saved_data {
    table items;
    static constexpr const char* nrbf_name = "ns_tutorial.tutorial_info_mgr+saved_data";
    static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_data::items)); }
  };

  static tutorial_info_mgr& instance();

  // The finished tutorials in the order they were finished.
  std::vector<index> index_list() const { return items_.index_list(); }
  // False for NONE or a tutorial finished already (nothing saved); else marks it finished and,
  // with in_need_save, writes the kind.
  bool push_data(index in_index, bool in_need_save);
  // The stored flag of the first entry equal to in_index; false for NONE or none.
  bool is_exist(index in_index) const;
  // Nothing finished, nothing saved (a new process's state).
  void init() { items_ = table{}; }

  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 private:
  tutorial_info_mgr() = default;
  table items_;
};

}  // namespace ns_tutorial

// The record's codecs are built once, in tutorial_info_mgr.cpp.
extern template struct serializer::record<ns_tutorial::tutorial_info_mgr::saved_data>;
