// ns_tutorial::tuto_type_abstract: one tutorial's script: its number of steps, what each step does
// (masks, guide arrow, talks, messages raised on the manager's events) and whether a skipped run
// still counts as finished. A concrete script sets its number of steps in its own constructor.
#pragma once

#include <string>

#include "src/features/tutorial/tutorial_defs.h"
#include "src/features/tutorial/tutorial_enum.h"
#include "src/model/battle/unit/unit_enum.h"

namespace ns_tutorial {

class tuto_type_abstract {
 public:
  static constexpr const char* TAG = "tutorial.tuto_type_abstract";
  static constexpr float MASK_ALPHA_DEFAULT = 0.5f;

  virtual ~tuto_type_abstract() = default;
  tuto_type_abstract(const tuto_type_abstract&) = delete;
  tuto_type_abstract& operator=(const tuto_type_abstract&) = delete;

  tutorial_enum::index type() const { return index_; }
  int step_end() const { return step_end_; }
  bool is_push_data_when_skip() const { return is_push_data_when_skip_; }

  // Runs one step; false when the step does nothing here.
  virtual bool set_step(int in_step, const step_data& in_data) = 0;
  // Records the tutorial as finished unless it was skipped without counting; true.
  virtual bool end(bool in_is_skip);
  virtual void dispose() {}

  bool is_playing(int in_step) const { return in_step < step_end_; }
  bool next_step(float in_delay_sec);
  // False for NONE or a tutorial finished already; else records it finished and saves.
  bool push_data();

  // The mask requests the steps use (see mask_def for the coordinates).
  bool set_mask_all_area(float in_to_alpha, float in_from_alpha, float in_duration);
  bool set_mask_info(float in_x, float in_y, float in_width, float in_height, float in_to_alpha);
  bool set_mask_info_using_data(const step_data& in_data, float in_to_alpha);
  // The mask around in_data and the guide arrow over its top centre.
  bool set_mask_and_guide(const step_data& in_data, float in_to_alpha);
  bool show_guide(float in_x, float in_y);
  bool set_msg(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask, float in_mask_alpha);
  bool set_talk(const talk_def& in_talk, bool in_is_add_mask_touch_event, bool in_set_mask);
  // A talk by a unit: its talk icon shows, and its name and big picture go with the text.
  bool set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask,
                tutorial_enum::msg_dir in_dir, ns_unit::unit_enum::unit_type in_unit_type, int in_unit_index,
                bool in_is_tip);

 protected:
  tuto_type_abstract(tutorial_enum::index in_index, bool in_is_push_data_when_skip)
      : index_(in_index), is_push_data_when_skip_(in_is_push_data_when_skip) {}
  void set_step_end(int in_step_end) { step_end_ = in_step_end; }

 private:
  tutorial_enum::index index_ = tutorial_enum::index::NONE;
  int step_end_ = -1;
  bool is_push_data_when_skip_ = false;
};

}  // namespace ns_tutorial
