// ns_skill_obj::skill_obj_abstract: what the timed and the animated skill objects share: the skill
// use they are bound to (its skill data, skill object data and presentation row), the skill index
// the pool finds them by, and the flags of the current play (effect applied, completed).
#pragma once

#include <memory>
#include <utility>

#include "src/model/battle/objects/skill_obj/skill_obj_interface.h"

namespace ns_skill_obj {

class skill_obj_abstract : public skill_obj_interface {
 public:
  // False when any of the first three is missing; else stores them. The target index is the
  // per-target objects' own.
  bool init(std::shared_ptr<ns_skill::skill_data> in_skill_data, std::shared_ptr<skill_obj_data> in_data,
            std::shared_ptr<const skill_obj_info> in_info, int in_target_index) override;
  bool reset_did() {
    did_complete_ = false;
    did_do_effect_ = false;
    return true;
  }
  bool set_skill_obj_data(std::shared_ptr<skill_obj_data> in_data) override {
    skill_obj_data_ = std::move(in_data);
    return true;
  }
  bool is_same_index(int in_index) const override { return in_index == static_cast<int>(skill_index()); }

  ns_skill::skill_enum::index skill_index() const {
    return skill_data_ ? skill_data_->index() : ns_skill::skill_enum::index::NONE;
  }
  const std::shared_ptr<ns_skill::skill_data>& skill_data() const { return skill_data_; }
  const std::shared_ptr<skill_obj_data>& get_skill_obj_data() const { return skill_obj_data_; }
  const std::shared_ptr<const skill_obj_info>& get_skill_obj_info() const { return skill_obj_info_; }
  bool did_complete() const { return did_complete_; }
  bool did_do_effect() const { return did_do_effect_; }

 protected:
  skill_obj_abstract() = default;

  std::shared_ptr<ns_skill::skill_data> skill_data_;
  std::shared_ptr<skill_obj_data> skill_obj_data_;
  std::shared_ptr<const skill_obj_info> skill_obj_info_;
  bool did_complete_ = false;
  bool did_do_effect_ = false;
};

}  // namespace ns_skill_obj
