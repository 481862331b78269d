#include "app/alarm_popup.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QTimerEvent>
#include <cmath>

#include "app/app_info.h"
#include "reminders/snooze_store.h"
#include "ui/dialog_units.h"
#include "ui/painting.h"
#include "ui/popup_stacking.h"

namespace mindwick {
namespace {

// Screen readers learn of the popup as an alert: its own accessible object
// has the alert role, where a plain dialog would be a window.
QAccessibleInterface* AlarmPopupAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("mindwick::AlarmPopup") && object != nullptr &&
      object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  }
  return nullptr;
}

}  // namespace

QKeySequence SnoozeKeyOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is an ampersand
      continue;
    }
    return QKeySequence(QString(text[i + 1].toUpper()));
  }
  return QKeySequence();
}

namespace {

// Wrapped lines break between words, or inside a word too long for a line.
QTextOption WrappedMessageOption() {
  QTextOption option(Qt::AlignHCenter | Qt::AlignBottom);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

// The wrapped message's lines laid out at the given width; *height (when
// given) receives their total height.
QStringList LayOutMessage(const QString& message, const QFont& font, qreal width,
                          qreal* height = nullptr) {
  QTextLayout layout(message, font);
  layout.setTextOption(WrappedMessageOption());
  layout.beginLayout();
  QStringList lines;
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
    lines.append(message.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  if (height != nullptr) *height = y;
  return lines;
}

// Between the alarm line and the panel's outline, in pixels.
constexpr int kLineMargin = 3;

// The panel's inside, where the texts go, for the text frame's rectangle.
QRect PanelInside(const QRect& frame) { return frame.adjusted(1, 1, -1, -1); }
// The width a wrapped line may take: inside the panel's one-pixel outline.
QRect WrapArea(const QRect& frame) { return PanelInside(frame).adjusted(1, 0, -1, 0); }

}  // namespace

AlarmPopup::AlarmPopup(const std::string& alarm_line, const std::string& alarm_message,
                       const Settings* settings, SoundPlayer* sound, QWidget* parent)
    : QDialog(parent),
      alarm_line_(QString::fromUtf8(alarm_line.data(), static_cast<qsizetype>(alarm_line.size()))),
      alarm_message_(
          QString::fromUtf8(alarm_message.data(), static_cast<qsizetype>(alarm_message.size()))),
      settings_(settings),
      sound_(sound) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Shown as notifications are, without taking the keyboard from the window
  // the user types in: a key meant for an editor must not answer the alarm.
  setAttribute(Qt::WA_ShowWithoutActivating);
  MarkKeptAbove(this);
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setModal(false);
  static const bool factory_installed = [] {
    QAccessible::installFactory(AlarmPopupAccessible);
    return true;
  }();
  (void)factory_installed;
  // What a screen reader says: the alarm line, then the message.
  setAccessibleName(alarm_line_ + QStringLiteral("  ") + alarm_message_);
  setAccessibleDescription(alarm_message_);
  const DialogLayout layout(this);
  layout.SetClientSize(183, 32);

  // The invisible frame only marks where the texts are painted.
  text_frame_ = new QWidget(this);
  layout.Place(text_frame_, kTextFrameId, 28, 5, 147, 22);
  text_frame_->hide();

  clock_ = new QLabel(this);
  layout.Place(clock_, kClockId, 4, 7, 18, 20);
  clock_->setAlignment(Qt::AlignCenter);

  // A message too wide for one line grows the panel and the popup by the
  // height of its extra lines; the clock and the alarm line stay in place.
  const QRect area = WrapArea(TextFrameRect());
  if (QFontMetrics(font()).horizontalAdvance(alarm_message_) > area.width()) {
    qreal wrapped = 0;
    qreal single = 0;
    message_wraps_ = LayOutMessage(alarm_message_, font(), area.width(), &wrapped).size() > 1;
    LayOutMessage(QStringLiteral("X"), font(), area.width(), &single);
    const int extra = message_wraps_ ? static_cast<int>(std::ceil(wrapped - single)) : 0;
    text_frame_->resize(text_frame_->width(), text_frame_->height() + extra);
    setFixedSize(width(), height() + extra);
  }

  // Frames in turning order: the hand at 12, 3, 6 and 9 o'clock.
  frames_ = {LoadAppIcon(kIconHand12), LoadAppIcon(kIconHand3), LoadAppIcon(kIconHand6),
             LoadAppIcon(kIconHand9)};

  snooze_menu_ = new QMenu(this);
  const struct {
    const char* text;
    int seconds;
  } choices[] = {{QT_TR_NOOP("Snooze &5 minutes"), kSnooze5Minutes},
                 {QT_TR_NOOP("&Snooze 15 minutes"), kSnooze15Minutes},
                 {QT_TR_NOOP("Snooze 1 &hour"), kSnooze1Hour},
                 {QT_TR_NOOP("Until &tomorrow"), kSnoozeTomorrow}};
  for (const auto& choice : choices) {
    const QString text = tr(choice.text);
    QAction* action = snooze_menu_->addAction(text);
    // The key is the text's own accelerator, so it follows the language: a
    // German user presses S for "Stunde".
    action->setShortcut(SnoozeKeyOf(text));
    // The key works on the popup itself; the menu shows it.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setData(choice.seconds);
    addAction(action);
    const int seconds = choice.seconds;
    connect(action, &QAction::triggered, this, [this, seconds] { SnoozeFor(seconds); });
  }
}

AlarmPopup::~AlarmPopup() = default;

AlarmSound AlarmPopup::PlaySoundAgain() {
  const AlarmSound played =
      PlayAlarmSound(sound_, settings_->PlaySoundFile.load() != 0, settings_->SoundFile);
  if (played == AlarmSound::kNothing) QApplication::beep();
  return played;
}

AlarmSound AlarmPopup::Open() {
  PlaceKeptAbove(this);
  show();
  raise();
  shown_.start();
  timer_id_ = startTimer(1000);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  const AlarmSound played =
      PlayAlarmSound(sound_, settings_->PlaySoundFile.load() != 0, settings_->SoundFile);
  if (played == AlarmSound::kNothing) QApplication::beep();
  return played;
}

void AlarmPopup::BringToFront() {
  show();
  raise();
  activateWindow();
}

bool AlarmPopup::BringOneToFront() {
  AlarmPopup* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* popup = qobject_cast<AlarmPopup*>(widget);
    if (popup != nullptr && popup->isVisible()) found = popup;
  }
  if (found == nullptr) return false;
  found->BringToFront();
  return true;
}

bool AlarmPopup::KeysAwake() const {
  return !shown_.isValid() || shown_.elapsed() >= key_delay_ms_;
}

bool AlarmPopup::event(QEvent* event) {
  // Keys in the first moment after the popup appeared were meant for
  // another window, whatever the window manager did with the focus: they
  // are swallowed, shortcuts included.
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease ||
       type == QEvent::ShortcutOverride) &&
      !KeysAwake()) {
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

QRect AlarmPopup::TextFrameRect() const { return text_frame_->geometry(); }

QStringList AlarmPopup::MessageLines() const {
  if (!message_wraps_) return {alarm_message_};
  return LayOutMessage(alarm_message_, font(), WrapArea(TextFrameRect()).width());
}

void AlarmPopup::PaintPanel(QPainter* painter) const {
  const QRect frame = TextFrameRect();
  // A sunken frame: dark top and left, light bottom and right edges, the
  // light ones owning the far corners.
  DrawTwoColorFrame(painter, frame, QColor(kPopupFrameDark), QColor(kPopupFrameLight));

  // The panel: a one-pixel black outline filled with BGColor.
  const QRect inner = PanelInside(frame);
  painter->fillRect(inner, Qt::black);
  const QColor background = ColorRefToQColor(settings_->BGColor.load());
  painter->fillRect(inner.adjusted(1, 1, -1, -1), background);

  // Texts in navy on a transparent background, cut at the panel's edges; on
  // a colour too dark for navy, in black or white, whichever reads better.
  painter->save();
  painter->setClipRect(inner);
  painter->setPen(ReadableTextColor(background, QColor(kPopupTextColor)));
  painter->setFont(font());
  // The line keeps a little room from the panel's outline.
  painter->drawText(inner.adjusted(kLineMargin, kLineMargin, -kLineMargin, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, alarm_line_);
  if (message_wraps_) {
    painter->drawText(QRectF(WrapArea(frame)), alarm_message_, WrappedMessageOption());
  } else {
    painter->drawText(inner, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                      alarm_message_);
  }
  painter->restore();
}

void AlarmPopup::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintPanel(&painter);
}

void AlarmPopup::AdvanceClock() {
  const QIcon& icon = frames_[static_cast<size_t>(frame_counter_ % 4)];
  const int side = std::min(clock_->width(), clock_->height());
  clock_->setPixmap(icon.pixmap(QSize(side, side), devicePixelRatioF()));
  ++frame_counter_;
}

void AlarmPopup::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer_id_) {
    AdvanceClock();
    return;
  }
  QDialog::timerEvent(event);
}

void AlarmPopup::SnoozeFor(int seconds) {
  // A second answer (a key pressed as the notification's Snooze arrives)
  // must not store the alarm twice.
  if (answered_) return;
  answered_ = true;
  emit Snoozed(seconds);
  close();
}

void AlarmPopup::SnoozeAsLastChosen() { SnoozeFor(settings_->SnoozeSeconds.load()); }

void AlarmPopup::contextMenuEvent(QContextMenuEvent* event) {
  snooze_menu_->popup(event->globalPos());
}

void AlarmPopup::keyPressEvent(QKeyEvent* event) {
  // Enter closes the popup like Escape: the dialog has no button to press.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace mindwick
