// ns_attendance::manage::track_page: what both attendance pages share: the help line (hidden at
// creation) and the attendance events, subscribed while the page lives: a state change redraws
// the page while it is active, the countdown moves its help line.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/framework/widget/part_abstract.h"

namespace ns_attendance::manage {

class track_page : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.track_page";

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // The days redrawn; true.
  bool refresh(const obj_list& in_obj_list) override;
  void onRefresh();
  virtual void onResetTimeRefresh(float in_remain_sec) = 0;

  engine::ui::text* txt_help() const { return txt_help_.get(); }

 protected:
  // The page's days drawn against the track; false without its list.
  virtual bool redraw() = 0;
  virtual bool has_list() const = 0;

  engine::ref<engine::ui::text> txt_help_;
};

// A page over its own kind of day list.
template <class List>
class track_page_of : public track_page {
 public:
  void set_widgets(List* in_list, engine::ui::text* in_txt_help) {
    list_ = in_list;
    txt_help_ = in_txt_help;
  }
  List* get_list() const { return list_.get(); }

 protected:
  bool has_list() const override { return list_.get() != nullptr; }

  engine::ref<List> list_;
};

}  // namespace ns_attendance::manage
