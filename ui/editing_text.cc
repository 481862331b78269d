/*
 * Builds translated display texts from plain integers: padding and the split into minutes are done
 * here, word order and plurals are left to the translation.
 */
#include "ui/editing_text.h"

#include <QCoreApplication>

namespace mindwick {

QString FormatDateDisplay(int month, int day, int year) {
  // Pads to two digits, so 7 becomes "07"; the year goes in unpadded.
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return QCoreApplication::translate("mindwick::EditingText", "%1/%2/%3",
                                     "date display: %1 month, %2 day, %3 year")
      .arg(two(month), two(day), QString::number(year));
}

QString IntervalLabelText(int seconds) {
  // 90 splits into 1 and 30, 120 into 2 and 0; 0 takes the first branch and reads "0 seconds".
  int minutes = seconds / 60;
  int rest = seconds % 60;
  // English keeps its one form ("1 minutes"); the translations give each
  // number its plural form.
  if (minutes == 0)
    return QCoreApplication::translate("mindwick::EditingText", "%n seconds", nullptr, rest);
  if (rest == 0)
    return QCoreApplication::translate("mindwick::EditingText", "%n minutes", nullptr, minutes);
  return QCoreApplication::translate("mindwick::EditingText", "%1 min %2 sec")
      .arg(minutes)
      .arg(rest);
}

}  // namespace mindwick
