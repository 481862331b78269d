/*
 * Turns template measurements into pixels and applies them to widgets. DialogLayout measures the
 * dialog's font once, in its constructor, so a font set afterwards does not change its
 * conversions. Place also stamps the name that FindControl later searches for.
 */
#include "ui/dialog_units.h"

#include <QFontMetrics>

namespace mindwick {

namespace {

// a * b / c, rounded half away from zero.
int ScaleRounded(int a, int b, int c) {
  // The product is widened first so that it cannot overflow int. With b = 7 and c = 4, a = 6 gives
  // (42 + 2) / 4 = 11 for 10.5, and a = -6 gives -11.
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int advance = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogBaseUnits base;
  // The text has 52 letters, so advance / 26 is twice the average and this halves it: 390 gives
  // 15, then 16 / 2 = 8.
  base.width = (advance / 26 + 1) / 2;
  base.height = metrics.height();
  return base;
}

int DluToPixelsX(int dlu, const DialogBaseUnits& base) { return ScaleRounded(dlu, base.width, 4); }

int DluToPixelsY(int dlu, const DialogBaseUnits& base) { return ScaleRounded(dlu, base.height, 8); }

DialogLayout::DialogLayout(QWidget* dialog) : dialog_(dialog), base_(BaseUnitsOf(dialog->font())) {}

QRect DialogLayout::Rect(int x, int y, int width, int height) const {
  const int left = DluToPixelsX(x, base_);
  const int top = DluToPixelsY(y, base_);
  // Right and bottom edges are converted on their own so that neighbouring
  // controls meet exactly as they do in the template.
  const int right = DluToPixelsX(x + width, base_);
  const int bottom = DluToPixelsY(y + height, base_);
  return QRect(left, top, right - left, bottom - top);
}

QSize DialogLayout::Size(int width, int height) const {
  return QSize(DluToPixelsX(width, base_), DluToPixelsY(height, base_));
}

void DialogLayout::Place(QWidget* control, int id, int x, int y, int width, int height) const {
  // Reparenting hides a widget in Qt, so a control already in the dialog is left alone. The
  // geometry follows because it is relative to the parent.
  if (control->parentWidget() != dialog_) control->setParent(dialog_);
  SetTemplateId(control, id);
  control->setGeometry(Rect(x, y, width, height));
}

void DialogLayout::SetClientSize(int width, int height) const {
  dialog_->setFixedSize(Size(width, height));
}

QString TemplateName(int id) { return QStringLiteral("id%1").arg(id); }

void SetTemplateId(QWidget* control, int id) { control->setObjectName(TemplateName(id)); }

QWidget* FindControl(QWidget* dialog, int id) {
  if (dialog == nullptr) return nullptr;
  return dialog->findChild<QWidget*>(TemplateName(id));
}

}  // namespace mindwick
