// ns_coupon::coupon_enum: the coupon's constants have their places beside their users; the class
// holds none.
#pragma once

namespace ns_coupon {

class coupon_enum {};

}  // namespace ns_coupon
