// ns_game_notice::game_notice_manage: popup GAME_NOTICE_MANAGE, the server's notices: for each of
// the first ROWS notices its title and text in the player's language and, when it has a desktop
// web link, a detail button that opens it. It asks the server the first time it opens while no
// notice is stored, and redraws when notices arrive. Opened with game_notice_manage::params
// (nothing to pass) from the options popup; the dark layer and the back key close it.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_game_notice {

class game_notice_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_game_notice.game_notice_manage";
  static constexpr int ROWS = 5;

  struct params {};

  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  // Draws the stored notices into the rows; a row without a notice is hidden.
  bool refresh_rows();
  void onNoticeRefresh() { refresh_rows(); }
  // The row's desktop link, opened when it is a web page; ignored while a list scrolls.
  void onDetailClick(int in_row);

  struct row_widgets {
    engine::game_object* root = nullptr;
    engine::ui::text* txt_title = nullptr;
    engine::ui::text* txt_desc = nullptr;
    engine::ui::button* btn_detail = nullptr;
  };
  struct widgets {
    engine::ui::text* txt_empty = nullptr;
    std::array<row_widgets, ROWS> rows{};
  };
  void set_widgets(const widgets& in_widgets) { widgets_ = in_widgets; }
  const widgets& get_widgets() const { return widgets_; }
  bool did_request() const { return did_request_; }

  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  widgets widgets_;
  bool did_request_ = false;
};

}  // namespace ns_game_notice
