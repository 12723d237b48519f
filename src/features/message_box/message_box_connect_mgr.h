// ns_message_box::message_box_connect_mgr: the mailbox's four requests to the game server and
// their answers: the waiting count, the list, the texts of the list's text types in the player's
// language, and the take. A take remembers the mails it named as they were when it was sent, and
// its answer grants those: a mail that left the held list meanwhile (a list answer that came
// between) is still paid, since the server has marked it taken. A mail whose grant is refused
// (an owner that cannot hold it) is left out of the result, the player is told and the server's
// debug log hears which. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/features/message_box/message_box_info.h"

namespace ns_message_box {

class message_box_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_connect_mgr";
  static constexpr const char* COUNT_GET = "message_box_count_get_req";
  static constexpr const char* LIST_GET = "message_box_get_req";
  static constexpr const char* TEXT_GET = "message_box_text_get_req";
  static constexpr const char* TAKE = "message_box_take_req";
  // The fields of one list row, of one text row.
  static constexpr int MAIL_ROW = 5;
  static constexpr int TEXT_ROW = 2;

  static message_box_connect_mgr& instance();

  // No take in flight.
  void init() { pending_.reset(); }

  // Each false when the main client refuses the request (one of the name queued already, the
  // client in its error state or missing); the count also before a login.
  bool count_get();
  // Empties the held list at once, then asks for it.
  bool message_get();
  // False also for no types or no language.
  bool message_text_get(const std::vector<int>& in_types);
  // Sends a take of the held mails among those numbers, remembering them as they are now; false
  // when none of them is held. The loading indicator shows until the answer.
  bool take(const std::vector<int>& in_numbers);

  void onCountGetAns(const std::vector<std::string>* in_items);
  void onMessageGetAns(const std::vector<std::string>* in_items);
  void onMessageTextGetAns(const std::vector<std::string>* in_items);
  void onTakeAns(const std::vector<std::string>* in_items);
  // Grants the remembered mails, drops them from the held list, saves, shows what was granted;
  // false without a remembered take.
  bool do_after_take_ans();

  // The mails of the take in flight; empty when none.
  std::vector<int> pending_numbers() const;

 private:
  message_box_connect_mgr() = default;

  struct pending_take {
    std::vector<std::shared_ptr<const message_box_info>> mails;
  };
  std::optional<pending_take> pending_;
};

}  // namespace ns_message_box
