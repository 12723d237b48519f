/*
 * Keeps the list of blocked players and the last reported chat ban. Blocking and unblocking take
 * the same path: change the list, ask for a delayed save, tell the chat, show a notice; a refused
 * change does none of the last three. Loading and resetting replace the whole list without telling
 * the chat or showing a notice.
 */
#include "src/features/chat/chat_block_info_mgr.h"

#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_popup_params.h"
#include "src/framework/core/serializer_codec.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer_enum.h"
#include "src/services/save/save_request.h"

// The one definition behind the header's extern template; without it, code that uses the record's
// codecs would not link.
template struct serializer::record<ns_chat::chat_block_info_mgr_saved_data>;

namespace ns_chat {

namespace {

void notice(const char* in_key) { ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text(in_key)); }

}  // namespace

chat_block_info_mgr& chat_block_info_mgr::instance() {
  static chat_block_info_mgr mgr;
  return mgr;
}

bool chat_block_info_mgr::add_item(const entry_ptr& in_info) {
  if (!in_info) return false;
  if (!in_info->uid().empty() && is_exist(in_info->uid())) return false;
  if (!items_.items.add(in_info->uid(), in_info)) return false;
  save(false);
  // Raised after the list has changed, so a listener that calls is_exist already sees the new
  // state.
  chat_mgr::instance().dispatch_block_refresh();
  notice("BAN_SUCC_NOTICE");
  return true;
}

bool chat_block_info_mgr::remove_item(const std::string& in_uid) {
  // An unknown uid ends here, so nothing is written and no notice appears for a player who was not
  // blocked.
  if (in_uid.empty() || !items_.items.remove(in_uid)) return false;
  save(false);
  chat_mgr::instance().dispatch_block_refresh();
  notice("BAN_OFF_NOTICE");
  return true;
}

chat_block_info_mgr::entry_ptr chat_block_info_mgr::get_item(const std::string& in_uid) const {
  if (in_uid.empty()) return nullptr;
  return items_.items.get_item(in_uid);
}

bool chat_block_info_mgr::is_exist(const std::string& in_uid) const {
  return !in_uid.empty() && items_.items.has_item(in_uid);
}

bool chat_block_info_mgr::check_block_me() const {
  // The -1 held before the server has answered counts as not banned, just like 0.
  if (block_remain_time_ < 1) return false;
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CHAT_BLOCK_ME,
                                              ns_popup::popup::with(chat_block_me_params{block_remain_time_}));
}

bool chat_block_info_mgr::reset() {
  // Only the list is cleared; the reported ban stays, unlike in init().
  items_ = saved_data{};
  save(true);
  return true;
}

std::vector<std::uint8_t> chat_block_info_mgr::save_to_data() { return serializer::ObjectToByteArraySerialize(items_); }

bool chat_block_info_mgr::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes the whole record and drops the result, so bytes can be tried without touching the
  // current list.
  return serializer::Deserialize<saved_data>(in_bytes) != nullptr;
}

bool chat_block_info_mgr::load_from_data(std::span<const std::uint8_t> in_bytes, bool) {
  std::shared_ptr<saved_data> loaded = serializer::Deserialize<saved_data>(in_bytes);
  // The bytes are decoded into a separate object first, so a failed load leaves the present list
  // as it was.
  if (!loaded) return false;
  items_ = *loaded;
  return true;
}

bool chat_block_info_mgr::save(bool in_is_direct) {
  return save_request::request(ns_save_data::save_data_enum::type::CHAT_BLOCK,
                               ns_timer::timer_enum::type::SAVE_DELAY_CHAT_BLOCK, SAVE_DELAY_SEC, in_is_direct);
}

}  // namespace ns_chat
