// ns_badge::take::badge_take: the popup BADGE_TAKE that greets a newly gained badge: its name, a
// line telling it was gained, its picture, a button that opens the player's badge page of the
// profile and one that wears the badge at once. Opened with [badge index]; refused without a
// parameter, for a badge the player does not own and for a badge without a table row.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/pic/badge.h"
#include "src/features/badge/badge_enum.h"

namespace ns_badge::take {

class badge_take : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_badge.take.badge_take";
  // The profile page that lists the badges.

  bool set_info(const obj_list& in_obj_list) override;
  // Opens the player's profile on its badge page and closes; ignored while the popup fades in or
  // closes, or without a badge.
  void onViewClick();
  // Wears the badge in the current scene's current set; closes only when that succeeded.
  void onEquipClick();

  struct widgets {
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    ns_pic::badge* badge = nullptr;
  };
  void set_widgets(const widgets& in_widgets) {
    txt_title_ = in_widgets.txt_title;
    txt_desc_ = in_widgets.txt_desc;
    badge_ = in_widgets.badge;
  }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  ns_pic::badge* badge() const { return badge_.get(); }
  badge_enum::index badge_index() const { return badge_index_; }

  // The popup's template (the registry row's path).
  static void build(engine::game_object& in_root);

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<ns_pic::badge> badge_;
  badge_enum::index badge_index_ = badge_enum::index::NONE;
};

}  // namespace ns_badge::take
