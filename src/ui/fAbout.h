#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillimer {

// The About box: the product, its version, its maker and the maker's web site.
class fAbout : public QDialog {
  Q_OBJECT

 public:
  explicit fAbout(QWidget* parent = nullptr);

 protected:
  // The texts are set afresh at every showing.
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* lblTitle = nullptr;
  QLabel* lblVer = nullptr;
  QLabel* lblAuthor = nullptr;
  QPlainTextEdit* txtInfo = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace quillimer
