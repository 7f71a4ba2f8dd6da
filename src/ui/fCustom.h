#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace quillimer {

// The custom level: the player types the height, width and mine count. The
// dialog collects non-negative whole numbers and leaves ranges to the board.
// Enter means OK and Esc means Cancel whichever control has the focus; a field
// whose text is not such a number cannot be left by Tab or by a click.
class fCustom : public QDialog {
  Q_OBJECT

 public:
  explicit fCustom(QWidget* parent = nullptr);

  // Handed in before showing; replaced by each field that validates.
  int x0 = 0;  // columns
  int y0 = 0;  // rows
  int m0 = 0;  // mines
  // Set only by Cancel and Esc: closing the window keeps the values like OK.
  bool IsCancelled = false;

  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterKey(QLineEdit* field, const QString& text);
  // Stores the field's number in its value; false when the text is none.
  bool Validate(QLineEdit* field);
  QLineEdit* FieldOf(const QObject* control) const;
  QLineEdit* FocusedField() const;
  // The fields and buttons, which take the focus.
  std::array<QWidget*, 5> Controls() const;
  bool TakesFocus(const QObject* control) const;

  QLineEdit* txtHeight = nullptr;
  QLineEdit* txtWidth = nullptr;
  QLineEdit* txtMines = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
};

}  // namespace quillimer
