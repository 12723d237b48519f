// coupon_redeem: a player redeems a coupon code the way the game offers it, as steps for a
// tw_test::script in a run of the game (live_server_fixture): past the quest that opens the coupon
// entry and the mailbox, the HUD's options button, the options' coupon button, the code typed into
// the entry and confirmed, the mailbox offered on the server's answer and taken up, and the mail
// taken there. Every tap waits for its popup to have finished fading in, as a finger would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/ui/finger.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace tw_test {

// What a redemption saw, for the test's checks and its failure messages.
struct coupon_redeem_seen {
  // The mailbox offer that answers a used code came up.
  bool offered = false;
  // Star stones just before the mail was taken and once it paid.
  std::int64_t stones_before = -1;
  std::int64_t stones_after = -1;
  // The popups on screen when a step last looked, for a run that stops short.
  std::string screen;
};

namespace coupon_redeem_detail {

using popup_index = ns_popup::popup_enum::index;

inline ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }

// The object at that path in the popup once it has faded in and takes taps; null before.
inline engine::game_object* ready_part(popup_index in_index, const char* in_path) {
  ns_popup::popup* p = popups().get_item(in_index);
  if (!p || p->state() != ns_popup::popup_enum::state::NORMAL || p->did_click()) return nullptr;
  engine::transform* t = p->game_obj().transform().find(in_path);
  return t && t->game_obj().active_in_hierarchy() ? &t->game_obj() : nullptr;
}

inline std::function<bool()> tap(popup_index in_index, const char* in_path) {
  return [in_index, in_path] {
    engine::game_object* obj = ready_part(in_index, in_path);
    return obj && engine::ui::click(obj);
  };
}

inline std::string screen() {
  std::string out = "popups on screen:";
  for (popup_index i : popups().showing_index_list()) out += " " + std::string(ns_popup::popup_enum::name(i));
  out += ", mails " + std::to_string(ns_message_box::message_box_info_mgr::instance().count());
  return out;
}

}  // namespace coupon_redeem_detail

// Moves the quest chain past the quest that opens the coupon entry and the mailbox.
inline bool pass_coupon_gate() {
  ns_quest::quest_info_mgr_saved_data past;
  past.current_index = static_cast<ns_quest::quest_enum::index>(ns_quest::quest_enum::QUEST_INDEX_CONTENTS_OPEN + 1);
  return ns_quest::quest_info_mgr::instance().load_from_data(serializer::ObjectToByteArraySerialize(past));
}

// The steps from the campaign's HUD to the mail taken, which pays in_star_stones. The caller
// passes the gate first (pass_coupon_gate) and keeps io_seen alive for the run.
inline std::vector<std::function<bool()>> redeem_coupon_steps(std::string in_code, std::int64_t in_star_stones,
                                                              coupon_redeem_seen& io_seen) {
  namespace d = coupon_redeem_detail;
  using index = d::popup_index;
  auto took = std::make_shared<bool>(false);
  return {
      [] {
        engine::app* a = engine::app::current();
        engine::game_object* button = a ? a->find("btn_option") : nullptr;
        return button && button->active_in_hierarchy() && engine::ui::click(button);
      },
      d::tap(index::OPTION, "window/btn_coupon"),
      [code = std::move(in_code)] {
        engine::game_object* box = d::ready_part(index::COUPON_USE, "window/input_coupon");
        auto* input = box ? box->get_component<engine::ui::input_field>() : nullptr;
        if (!input) return false;
        input->set_text(code);
        return true;
      },
      d::tap(index::COUPON_USE, "window/btn_confirm"),
      // The answer offers the mailbox: the confirmation with the coupon's own text.
      [&io_seen] {
        io_seen.screen = d::screen();
        engine::game_object* desc = d::ready_part(index::COMMON_CONFIRM_POPUP, "window/txt_desc");
        auto* text = desc ? desc->get_component<engine::ui::text>() : nullptr;
        if (!text || text->get_text() != lang_mgr::instance().get_text("COUPON_USE_SUCC")) return false;
        io_seen.offered = true;
        return true;
      },
      d::tap(index::COMMON_CONFIRM_POPUP, "window/btn_confirm"),
      // The mailbox lists the mail (the count the answer asked for); taking all of it pays.
      [&io_seen, in_star_stones, took] {
        io_seen.screen = d::screen();
        const std::int64_t stones = ns_user::user_info_mgr::instance().starstone();
        if (*took) {
          if (stones < io_seen.stones_before + in_star_stones) return false;
          io_seen.stones_after = stones;
          return true;
        }
        if (ns_message_box::message_box_info_mgr::instance().count() == 0) return false;
        engine::game_object* all = d::ready_part(index::MESSAGE_BOX_MANAGE, "window/btn_take_all");
        if (!all) return false;
        io_seen.stones_before = stones;
        *took = engine::ui::click(all);
        return false;
      },
  };
}

}  // namespace tw_test
