// Placing a control at its template position with its template id, in one
// expression that hands the control back. UI thread only.
#ifndef MINDWICK_UI_TEMPLATE_LAYOUT_H_
#define MINDWICK_UI_TEMPLATE_LAYOUT_H_

#include "ui/dialog_units.h"

namespace mindwick {

// Controls without an id in their template get kNoId.
inline constexpr int kNoId = -1;

template <typename W>
W* Place(const DialogLayout& layout, W* control, int id, int x, int y, int w, int h) {
  layout.Place(control, id, x, y, w, h);
  return control;
}

}  // namespace mindwick

#endif  // MINDWICK_UI_TEMPLATE_LAYOUT_H_
