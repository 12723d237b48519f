// ns_chat::chat_enum: the chat's channels, the ways a read's rows join the stored list, and the
// page size of one read.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_chat {

class chat_enum {
 public:
  // Rows asked for in one page (the first load and each page of older messages).
  static constexpr int SERVER_LOAD_COUNT_ONE_TIME = 20;
  // Rows the ticker's poll asks for.
  static constexpr int BRIEF_LOAD_COUNT = 5;
  // The most messages the store keeps: past it, newer rows push out the oldest.
  static constexpr int MAX_STORED = 500;

  // NORMAL is the public channel, the only one stored and shown; requests may carry GUILD.
  enum class type : int {
    NORMAL = 0,
    GUILD = 1,
  };

  // FIRST: older than the oldest stored (inserted at the front); LAST: newer than the newest
  // (appended); BRIEF: for the ticker only, never stored.
  enum class add_type : int {
    NONE = -1,
    FIRST = 0,
    LAST = 1,
    BRIEF = 2,
  };
};

inline constexpr enum_table chat_type_names({
    TW_ENUM_ROW(chat_enum::type, NORMAL),
    TW_ENUM_ROW(chat_enum::type, GUILD),
});

inline constexpr enum_table chat_add_type_names({
    TW_ENUM_ROW(chat_enum::add_type, NONE),
    TW_ENUM_ROW(chat_enum::add_type, FIRST),
    TW_ENUM_ROW(chat_enum::add_type, LAST),
    TW_ENUM_ROW(chat_enum::add_type, BRIEF),
});

}  // namespace ns_chat
