#include "ui/fCustom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/Icons.h"

namespace quillimer {
namespace {

constexpr QSize kClientSize(205, 87);

QLabel* MakeLabel(QWidget* parent, const QString& caption, const QRect& place) {
  auto* label = new QLabel(caption, parent);
  // Text from the top of the box, level with the text in the field beside it.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  return label;
}

QLineEdit* MakeField(QWidget* parent, const QString& name, const QRect& place) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setGeometry(place);
  // Only typed digits count; an input method would slip other text past the key filter.
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  return field;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

// A whole number from 0 up to the largest 32-bit one, blanks around it allowed.
bool ReadNumber(const QString& text, int& value) {
  bool ok = false;
  const int number = text.trimmed().toInt(&ok, 10);
  if (!ok || number < 0) return false;
  value = number;
  return true;
}

// Characters the fields take: digits and control characters (Backspace, and
// the editing shortcuts such as paste). Delete is a key, not a typed character.
bool IsAccepted(QChar c) { return c.unicode() < 32 || c.unicode() == 127 || (c >= '0' && c <= '9'); }

}  // namespace

fCustom::fCustom(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle("自定义难度");
  setWindowIcon(DialogIcon());
  setFixedSize(kClientSize);
  MakeLabel(this, "高度：", {6, 16, 49, 17});
  MakeLabel(this, "宽度：", {6, 40, 49, 17});
  MakeLabel(this, "雷数：", {6, 62, 51, 17});
  txtHeight = MakeField(this, "txtHeight", {76, 12, 45, 19});
  txtWidth = MakeField(this, "txtWidth", {76, 34, 45, 19});
  txtMines = MakeField(this, "txtMines", {76, 58, 45, 19});
  cmdOK = MakeButton(this, "cmdOK", "确定", {138, 14, 56, 21});
  cmdCancel = MakeButton(this, "cmdCancel", "取消", {138, 58, 56, 21});
  setTabOrder(txtHeight, txtWidth);
  setTabOrder(txtWidth, txtMines);
  setTabOrder(txtMines, cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  connect(cmdOK, &QPushButton::clicked, this, &fCustom::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &fCustom::cmdCancel_Click);
  // The dialog sees every key and click before its controls do.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  for (QWidget* control : Controls()) control->setFocusPolicy(Qt::TabFocus);
}

void fCustom::showEvent(QShowEvent* event) {
  txtHeight->setText(QString::number(y0));
  txtWidth->setText(QString::number(x0));
  txtMines->setText(QString::number(m0));
  IsCancelled = false;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
  txtHeight->setFocus();
}

// The fields are read in their order on screen; one that holds no number
// keeps its earlier value.
void fCustom::cmdOK_Click() {
  Validate(txtHeight);
  Validate(txtWidth);
  Validate(txtMines);
  done(Accepted);
}

void fCustom::cmdCancel_Click() {
  IsCancelled = true;
  done(Rejected);
}

bool fCustom::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        cmdOK_Click();
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return true;
      }
      QLineEdit* field = FieldOf(watched);
      if (field == nullptr) return false;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return !Validate(field);
      // A key held with Alt types no character: it goes nowhere and leaves the caption alone.
      if (key->modifiers().testFlag(Qt::AltModifier)) return true;
      return FilterKey(field, key->text());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Moving the focus away from a field validates it first; a field
      // without a number keeps the focus and the click is lost. The controls
      // take the focus from a click here, once the field has let it go.
      if (!TakesFocus(watched)) return false;
      QLineEdit* field = FocusedField();
      if (field != nullptr && watched != field && !Validate(field)) return true;
      static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
      return false;
    }
    default: return false;
  }
}

// True when the typed text is to be thrown away. A character the height field
// refuses turns the caption into its code.
bool fCustom::FilterKey(QLineEdit* field, const QString& text) {
  for (QChar c : text) {
    if (IsAccepted(c)) continue;
    if (field == txtHeight) setWindowTitle(QString::number(c.unicode()));
    return true;
  }
  return false;
}

bool fCustom::Validate(QLineEdit* field) {
  int& value = field == txtHeight ? y0 : field == txtWidth ? x0 : m0;
  return ReadNumber(field->text(), value);
}

std::array<QWidget*, 5> fCustom::Controls() const { return {txtHeight, txtWidth, txtMines, cmdOK, cmdCancel}; }

bool fCustom::TakesFocus(const QObject* control) const {
  const auto controls = Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

QLineEdit* fCustom::FieldOf(const QObject* control) const {
  for (QLineEdit* field : {txtHeight, txtWidth, txtMines}) {
    if (control == field) return field;
  }
  return nullptr;
}

QLineEdit* fCustom::FocusedField() const { return FieldOf(focusWidget()); }

}  // namespace quillimer
