/*
 * Builds the fixed-size About box by hand: a navy band down the left with two icons, a small icon
 * at the top right, labels for title, version and author, a read-only text box and an OK button.
 * The labels and text box are created empty; each showEvent fills them, centres the dialog on the
 * primary screen and puts the focus on OK.
 */
#include "ui/fAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/AppInfo.h"
#include "ui/Icons.h"

namespace quillimer {
namespace {

// Client area in pixels; setFixedSize holds the dialog at it.
constexpr QSize kClientSize(308, 206);
constexpr QColor kNavy(0, 0, 128);

// Shared by the labels and the text box; the first of the listed families that is installed is
// used.
QFont TextFont() {
  QFont font;
  // Debian's Song-style match for 宋体 comes before the plain fallback.
  font.setFamilies({"SimSun", "宋体", "AR PL UMing CN", "WenQuanYi Micro Hei"});
  font.setPointSizeF(9.75);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(TextFont());
  // Text from the top of the box: the boxes overlap, and centred lines would run together.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(place);
  return label;
}

QLabel* MakeImage(QWidget* parent, const QString& name, const QPixmap& picture, const QRect& place) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setPixmap(picture);
  // The picture is stretched to the given rectangle, for example the program icon to 33 by 31
  // pixels.
  image->setScaledContents(true);
  image->setGeometry(place);
  return image;
}

}  // namespace

fAbout::fAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle("关于扫雷");
  setWindowIcon(DialogIcon());
  setFixedSize(kClientSize);

  auto* Shape1 = new QWidget(this);
  // The navy band covers the left 81 pixels from top to bottom behind the first two icons.
  Shape1->setGeometry(0, 0, 81, 208);
  Shape1->setAutoFillBackground(true);
  QPalette navy = Shape1->palette();
  navy.setColor(QPalette::Window, kNavy);
  Shape1->setPalette(navy);
  MakeImage(this, "Image1", ProgramIcon(), {24, 20, 33, 31});
  MakeImage(this, "Image2", TessaryIcon(), {22, 84, 32, 32});
  MakeImage(this, "Image3", TessaryIcon(), {272, 8, 20, 20})->setToolTip("Tessary");

  // Title, version and author labels start blank; showEvent sets their texts.
  lblTitle = MakeLabel(this, "lblTitle", "", {84, 8, 154, 20});
  MakeLabel(this, "Label2", "版本：", {84, 32, 40, 22});
  cmdOK = new QPushButton("确定", this);
  cmdOK->setObjectName("cmdOK");
  QFont buttonFont;
  buttonFont.setFamilies({"Microsoft Sans Serif", "DejaVu Sans", "WenQuanYi Micro Hei"});
  buttonFont.setPointSizeF(8.25);
  cmdOK->setFont(buttonFont);
  cmdOK->setGeometry(244, 182, 55, 21);
  // As the default button, OK is pressed by Enter anywhere in the dialog, which accepts and closes
  // it.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  lblVer = MakeLabel(this, "lblVer", "", {124, 33, 169, 21});
  MakeLabel(this, "Label1", "作者：", {84, 48, 57, 17});
  lblAuthor = MakeLabel(this, "lblAuthor", "", {124, 48, 169, 17});
  txtInfo = new QPlainTextEdit(this);
  txtInfo->setObjectName("txtInfo");
  txtInfo->setFont(TextFont());
  txtInfo->setReadOnly(true);
  txtInfo->setGeometry(84, 74, 219, 97);
}

void fAbout::showEvent(QShowEvent* event) {
  lblTitle->setText(AppInfo::kName);
  lblVer->setText("V2005.7");
  lblAuthor->setText(AppInfo::kMaker);
  txtInfo->setPlainText("Quillimer玩家的首选!");
  // The second call appends the site lines below the first line, giving three lines in all.
  txtInfo->setPlainText(txtInfo->toPlainText() + "\n作者网站：\n" + AppInfo::kWebHost);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the dialog so that its centre lies on the centre of the screen's available area,
    // before the base class shows it.
    move(screen->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
  // Given after the base showEvent so that OK holds the focus once the dialog is up.
  cmdOK->setFocus();
}

}  // namespace quillimer
