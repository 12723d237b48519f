// ns_stage::stage_info_mgr_saved_data: the record of save kind STAGE: the furthest point of every
// unlocked level (keyed by level, in unlock order) and the position being played. The previous
// position is not part of it. stage_info_mgr converts to and from it; a save's brief record
// reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"

namespace ns_stage {

struct stage_info_mgr_saved_data {
  // One unlocked level's furthest chapter and next stage.
  struct stage_info {
    std::int32_t lv = -1;
    std::int32_t chapter = 1;
    std::int32_t stage = 1;
    static constexpr const char* nrbf_name = "ns_stage.stage_info";
    static constexpr auto nrbf_members() {
      using engine::nrbf::field;
      return std::make_tuple(field("lv", &stage_info::lv), field("chapter", &stage_info::chapter),
                             field("stage", &stage_info::stage));
    }
  };

  data_struct<std::int32_t, std::shared_ptr<stage_info>> items;
  std::int32_t current_lv = -1;
  std::int32_t current_chapter = -1;
  std::int32_t current_stage = -1;
  std::int32_t current_wave = -1;

  static constexpr const char* nrbf_name = "ns_stage.stage_info_mgr+saved_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = stage_info_mgr_saved_data;
    return std::make_tuple(field("items", &r::items), field("current_lv", &r::current_lv),
                           field("current_chapter", &r::current_chapter), field("current_stage", &r::current_stage),
                           field("current_wave", &r::current_wave));
  }
};

}  // namespace ns_stage

// The record's codecs are built once, in stage_info_mgr.cpp.
extern template struct serializer::record<ns_stage::stage_info_mgr_saved_data>;
