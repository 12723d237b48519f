// ns_stage::stage_pass_source: how far a first clear moves the player on (the newbie buff's
// stage pass): the stages a first clear of that level, chapter and stage advances; below 2 a
// clear advances one stage. The newbie buff's registration names the one source
// (registrar::stage_pass_source) and the composition root installs it into stage_mgr.
#pragma once

namespace ns_stage {

class stage_pass_source {
 public:
  static constexpr const char* TAG = "ns_stage.stage_pass_source";

  virtual ~stage_pass_source() = default;

  virtual int get_stage_pass(int in_lv, int in_chapter, int in_stage) const = 0;

 protected:
  stage_pass_source() = default;
};

}  // namespace ns_stage
