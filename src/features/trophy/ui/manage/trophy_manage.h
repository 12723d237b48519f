// ns_trophy::manage::trophy_manage: the popup TROPHY_MANAGE, where the player browses every trophy
// and every collection and levels them up, on two tabs (TROPHY, COLLECTION) under "contents" /
// "tab" with the pages "part_trophy" and "part_collection" under "contents". Opened with
// manage_params on a tab; refused without them.
#pragma once

#include <memory>

#include "src/services/app/popup/popup.h"
#include "src/framework/widget/part_base.h"
#include "src/features/trophy/trophy_popup_params.h"

namespace ns_trophy::manage {

class trophy_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy_manage";
  using type = manage_type;
  using params = manage_params;

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // A tab's click: ignored once the popup began to close; else the click sound and set_part.
  void onClickTab(type in_type);
  // The tab current (its page kept as drawn) and the current page refreshed.
  bool set_part(type in_type);

  part_base<type>* part() const { return part_base_.get(); }

 protected:
  void init() override;

 private:
  bool init_tab();
  bool init_tab_internal(engine::transform* in_tab, type in_type, const char* in_obj_name, const char* in_lang);
  bool init_part();

  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_trophy::manage
