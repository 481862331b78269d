// TextFit: keeps every control's text inside its rectangle in any language.
// The templates are sized for English; a translation may need more room.
// NeededSize says how large a control must be for its whole text (and, for
// the calendar, its six week rows); FitToTexts grows each control that is
// too small by the least that fits, pushes the controls to its right (or,
// when it grows taller, below it) along, widens the group boxes around it,
// and grows the dialog to hold them. A control that fits is left alone, so
// a dialog whose texts all fit looks exactly as its template says.
// UI thread only.
#ifndef MINDWICK_UI_TEXT_FIT_H_
#define MINDWICK_UI_TEXT_FIT_H_

#include <QSize>

class QLabel;
class QString;
class QWidget;

namespace mindwick {

// The least size that shows the control's whole text; a dimension without
// a need (no text, or a kind of control that scrolls) is 0.
QSize NeededSize(const QWidget* control);

// Shows the text in the label, cut with "…" where it is wider than the
// label (a rule in words can be long; the label keeps its place), and the
// whole text as its tooltip.
void SetElidedText(QLabel* label, const QString& text);

// Grows the dialog's controls (direct children) and the dialog itself until
// every NeededSize fits.
void FitToTexts(QWidget* dialog);

}  // namespace mindwick

#endif  // MINDWICK_UI_TEXT_FIT_H_
