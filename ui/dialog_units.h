// Dialog units: the layout measure of the dialog templates. A dialog unit is
// a quarter of the font's base width horizontally and an eighth of its height
// vertically; the base width is the average advance of "A-Z a-z", rounded
// half up, so a dialog grows with its font. DialogLayout places controls at
// template positions, and every control carries its template id as its
// object name ("id1015"), so FindControl finds it again in code and tests.
// UI thread only.
#ifndef MINDWICK_UI_DIALOG_UNITS_H_
#define MINDWICK_UI_DIALOG_UNITS_H_

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace mindwick {

// The two base units in pixels of a font.
struct DialogBaseUnits {
  int width = 0;   // average character width, rounded half up
  int height = 0;  // the font's line height
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels, rounded half away from zero, so a control
// neither shrinks nor grows by a pixel against its neighbours.
int DluToPixelsX(int dlu, const DialogBaseUnits& base);
int DluToPixelsY(int dlu, const DialogBaseUnits& base);

// Positions controls of one dialog in dialog units, using the dialog's font.
class DialogLayout {
 public:
  explicit DialogLayout(QWidget* dialog);

  const DialogBaseUnits& Base() const { return base_; }
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;
  // Sets the template id, the geometry and the parent of a control.
  void Place(QWidget* control, int id, int x, int y, int width, int height) const;
  // Gives the dialog a fixed client size.
  void SetClientSize(int width, int height) const;

 private:
  QWidget* dialog_;
  DialogBaseUnits base_;
};

// The object name a control with this template id carries: "id1015".
QString TemplateName(int id);
void SetTemplateId(QWidget* control, int id);
// The control of the dialog (at any depth) with this template id, or null.
QWidget* FindControl(QWidget* dialog, int id);

template <typename T>
T* FindControlAs(QWidget* dialog, int id) {
  return qobject_cast<T*>(FindControl(dialog, id));
}

}  // namespace mindwick

#endif  // MINDWICK_UI_DIALOG_UNITS_H_
