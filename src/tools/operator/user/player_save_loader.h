// Loading a player's save, as the operator endpoint hands it out, into the console's own stores.
// The save is another player's data: the text is bounded, read by the strict record reader, and
// every kind is first checked by its store (a layout this build does not read refuses the whole
// save, nothing changed). Only then is every kind reset, so that a kind the save lacks does not
// keep the previously loaded player's state, and the save's kinds are applied. Nothing is written
// locally and no scene changes (the console runs with conf::OP_TOOL set).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ns_op_tool::user {

// The operator endpoint unpacks at most 8 MB; its base64 is a third larger.
inline constexpr std::size_t MAX_SAVE_TEXT_BYTES = (std::size_t{8} << 20) / 3 * 4 + 16;

// True when the save was applied; on false out_reason says why and nothing changed.
bool load_player_save(std::string_view in_text, std::string* out_reason = nullptr);

}  // namespace ns_op_tool::user
