// The program's icon (icon 128) as the dialogs show it beside their
// buttons: the application's window icon, which app/ sets at start. UI thread.
#ifndef MINDWICK_UI_PROGRAM_ICON_H_
#define MINDWICK_UI_PROGRAM_ICON_H_

class QLabel;
class QWidget;

namespace mindwick {

// A label that paints the application's window icon scaled to its size.
QLabel* MakeProgramIconLabel(QWidget* parent);

}  // namespace mindwick

#endif  // MINDWICK_UI_PROGRAM_ICON_H_
