// The parameters of the chat's popups, one struct each (opened with ns_popup::popup::with).
#pragma once

#include "src/features/chat/chat_enum.h"

namespace ns_chat {

// CHAT_MANAGE: the tab it opens on.
struct chat_manage_params {
  chat_enum::type type = chat_enum::type::NORMAL;
};

// CHAT_BLOCK_ME: the seconds of the player's chat ban still to run.
struct chat_block_me_params {
  int remain_sec = -1;
};

// CHAT_BLOCK_MANAGE takes none.
struct chat_block_manage_params {};

}  // namespace ns_chat
