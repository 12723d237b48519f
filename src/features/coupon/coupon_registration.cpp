/*
 * Ties the COUPON_USE index to its template path, its layer and coupon_use::build, which fills the
 * popup's root object.
 */
#include "src/features/coupon/coupon_registration.h"

#include "src/features/coupon/ui/coupon_use.h"
#include "src/services/registrar.h"

void coupon_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::COUPON_USE, .path = "coupon", .file = "coupon_use", .layer = layer::POPUP},
                     &ns_coupon::coupon_use::build);
}
