// ns_ranking::manage::ranking_manage: the popup RANKING_MANAGE: the stage ranking and the PvP
// ranking on two tabs ("item_stage", "item_pvp_basic" under "contents" / "tab") with their pages
// ("part_stage", "part_pvp_basic" under "contents"). Opened with manage_params (the tab); each
// opening counts the ranking view quest step.
#pragma once

#include <memory>

#include "src/features/ranking/ranking_enum.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"

namespace ns_ranking::manage {

class ranking_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_ranking.manage.ranking_manage";
  using type = manage_type;
  using params = manage_params;

  // False without its parameters; else the tab selected, its page refreshed, the quest counted.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // Ignored once the popup began to close; else the click sound and set_part.
  void onClickTab(type in_type);
  bool set_part(type in_type);
  part_base<type>* part() const { return part_base_.get(); }

  // The popup's template and the list rows'.
  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace ns_ranking::manage
