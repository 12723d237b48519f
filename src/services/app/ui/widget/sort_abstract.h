// sort_abstract: the sort-order dropdown of list screens. The subclass lists its orders; the
// chosen one is raised through event_refresh.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "src/framework/core/event.h"
#include "src/services/game/sort_enum.h"

class sort_abstract : public engine::component {
 public:
  static constexpr const char* TAG = "sort_abstract";
  using sort_type = ns_sort::sort_enum::type;

  using delegate_refresh = void(sort_type in_sort_type);
  ns_custom::event<delegate_refresh> event_refresh;

  void init();
  virtual void init_sort_type_list() = 0;
  // False for NONE or without a list.
  bool init_sort_type_list_internal(sort_type in_type);
  bool refresh_option();
  void onClick();
  void onSelect(int in_value);

  // NONE without a dropdown or when its selection lies outside the list.
  sort_type current_sort_type() const;
  // Selects the type when listed; otherwise nothing changes.
  void set_current_sort_type(sort_type in_type);
  sort_type get_sort_type(int in_list_index) const;
  int get_list_index(sort_type in_type) const;
  bool dispatch_refresh(sort_type in_type) { return event_refresh.raise(in_type); }
  bool show();
  bool hide();

  void set_dropdown(engine::ui::dropdown* in_dropdown) { dropdown_ = in_dropdown; }
  engine::ui::dropdown* dropdown() const { return dropdown_.get(); }

 protected:
  sort_abstract() = default;
  void awake() override { init(); }
  void on_destroy() override { event_refresh.clear(); }

  engine::ref<engine::ui::dropdown> dropdown_;
  std::unique_ptr<std::vector<sort_type>> sort_type_list_;
};
