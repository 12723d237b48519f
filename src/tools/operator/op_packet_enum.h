// ns_op_tool::op_packet_enum: the names of the operator requests. They live here, in the operator
// console's library, and nowhere in the player's build: the player executable holds none of them
// (tests/operator reads it to make sure).
#pragma once

namespace ns_op_tool {

class op_packet_enum {
 public:
  static constexpr const char* OP_TOOL_LOAD_REQ = "op_tool_load_req";
  static constexpr const char* OP_TOOL_UID_GET_USING_NICKNAME_REQ = "op_tool_uid_get_using_nickname_req";
  static constexpr const char* COUPON_GENERATE_REQ = "coupon_generate_req";
  static constexpr const char* COUPON_TYPE_GET_REQ = "coupon_type_get_req";
  static constexpr const char* COUPON_TYPE_ADD_REQ = "coupon_type_add_req";
  static constexpr const char* COUPON_TYPE_UPDATE_REQ = "coupon_type_update_req";
  static constexpr const char* COUPON_TYPE_DELETE_REQ = "coupon_type_delete_req";
  static constexpr const char* COUPON_REWARD_GET_REQ = "coupon_reward_get_req";
  static constexpr const char* COUPON_REWARD_ADD_REQ = "coupon_reward_add_req";
  static constexpr const char* COUPON_REWARD_UPDATE_REQ = "coupon_reward_update_req";
  static constexpr const char* COUPON_REWARD_DELETE_REQ = "coupon_reward_delete_req";
  static constexpr const char* CHAT_GET_ALL_REDIS_REQ = "chat_get_all_redis_req";
  static constexpr const char* CHAT_RESET_REDIS_REQ = "chat_reset_redis_req";

  // Every name above, for the build's check.
  static constexpr const char* ALL[] = {
      OP_TOOL_LOAD_REQ,      OP_TOOL_UID_GET_USING_NICKNAME_REQ, COUPON_GENERATE_REQ,      COUPON_TYPE_GET_REQ,
      COUPON_TYPE_ADD_REQ,   COUPON_TYPE_UPDATE_REQ,             COUPON_TYPE_DELETE_REQ,   COUPON_REWARD_GET_REQ,
      COUPON_REWARD_ADD_REQ, COUPON_REWARD_UPDATE_REQ,           COUPON_REWARD_DELETE_REQ, CHAT_GET_ALL_REDIS_REQ,
      CHAT_RESET_REDIS_REQ};
};

}  // namespace ns_op_tool
