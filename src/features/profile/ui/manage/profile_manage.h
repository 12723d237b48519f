// ns_profile::manage::profile_manage: the popup PROFILE_MANAGE, the player's own profile: the
// header and five tab pages (STAT, PROPERTY, BERSERKER, RECORD, BADGE) under "contents" / "tab".
// It opens only for the player's own uid (another one hears that it is coming soon) and shows
// the numbers refreshed as it opens. Opened with manage_params.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/features/profile/profile_popup_params.h"
#include "src/features/profile/ui/manage/overview.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"
#include "src/services/game/team_enum.h"

namespace engine::ui {
class text;
}  // namespace engine::ui
namespace ns_unit::hero {
class hero_info;
}  // namespace ns_unit::hero

namespace ns_profile::manage {

class profile_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_profile.manage.profile_manage";
  using type = manage_type;
  using params = manage_params;

  void set_widgets(engine::ui::text* in_title, overview* in_overview) {
    txt_title_ = in_title;
    overview_ = in_overview;
  }

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void onClickTab(type in_type);
  bool set_part(type in_type);

  part_base<type>* part() const { return part_base_.get(); }
  manage::overview* header() const { return overview_.get(); }
  engine::ui::text* txt_title() const { return txt_title_.get(); }

  static void build(engine::game_object& in_root);
  static void register_templates();

 protected:
  void init() override;

 private:
  std::unique_ptr<part_base<type>> part_base_;
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<manage::overview> overview_;
  std::string uid_;
  std::shared_ptr<ns_unit::hero::hero_info> hero_info_;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::team_type::NONE;
};

}  // namespace ns_profile::manage
