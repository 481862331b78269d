// The program's fixed names and the resource lookups every window of app/
// uses: the title that captions the message boxes, the version line, the
// icons drawn in res/ (by their resource numbers) and the warning message
// box. UI thread only.
#ifndef MINDWICK_APP_APP_INFO_H_
#define MINDWICK_APP_APP_INFO_H_

#include <QIcon>
#include <QString>

#include "mindwick_version.h"

class QWidget;

namespace mindwick {

inline constexpr char kAppTitle[] = "Mindwick!";
inline constexpr char kProductLine[] = "Mindwick!, Version " MINDWICK_VERSION;
inline constexpr char kVersionText[] = MINDWICK_VERSION;

// Icon resources.
inline constexpr int kIconNormal = 128;  // white dial
inline constexpr int kIconScan = 142;    // yellow dial
inline constexpr int kIconHand3 = 151;
inline constexpr int kIconHand12 = 152;
inline constexpr int kIconHand6 = 153;
inline constexpr int kIconHand9 = 154;
inline constexpr int kIconTrouble = 160;  // grey dial with a red warning badge

// Registers the compiled-in resources (icons, help pages); safe to call often.
void InitAppResources();
// The icon with this resource number, or a null icon for an unknown number.
QIcon LoadAppIcon(int id);
// A message box with an OK button, the exclamation icon and the caption
// "Mindwick!", run modally.
void ShowWarningBox(QWidget* parent, const QString& text);

}  // namespace mindwick

#endif  // MINDWICK_APP_APP_INFO_H_
