// The File, Edit, View, Compute and Help commands.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>
#include <array>
#include <utility>

#include "files/cFile.h"
#include "model/cField.h"
#include "solver/cCompute.h"
#include "solver/odds/ExactCompletion.h"
#include "solver/odds/Hint.h"
#include "ui/AppInfo.h"
#include "ui/BoardWidget.h"
#include "ui/FileFailureText.h"
#include "ui/MenuItems.h"
#include "ui/MenuPlaces.h"
#include "ui/fAbout.h"
#include "ui/fMines9.h"

namespace quillimer {
namespace {


void OpenPage(const char* path) { QDesktopServices::openUrl(QUrl(QString(AppInfo::kWebHost) + path)); }

// The read-me lies beside the program in a build or a user's install; a
// system package keeps /usr/bin for programs and puts it in the data folder.
QString ReadmePath() {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString beside = folder + "/readme.txt";
  const QString installed = folder + "/../share/quillimer/readme.txt";
  return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : QFileInfo(installed).absoluteFilePath();
}

}  // namespace

void fMines9::mnuEdit_Click(int Index) {
  switch (Index) {
    case EditItem::EditMode:
      Field_->SetEdit(!Field_->Edit());
      MarkEdit();
      // Edit mode shows the mines, and leaving it the game again.
      RepaintBoard();
      MarkView();
      RefreshOdds();
      break;
    case EditItem::Clear:
      Field_->ClearMines();
      Picture1->update();
      break;
    case EditItem::AddMine:
      if (Field_->AddRandomMine()) Picture1->update();
      break;
    default: break;
  }
}

// "编辑模式" carries a check mark exactly in edit mode, and the two
// commands below it work only then.
void fMines9::MarkEdit() {
  const bool editing = Field_->Edit();
  SetCheck(mnuEdit[EditItem::EditMode], editing);
  mnuEdit[EditItem::Clear]->setEnabled(editing);
  mnuEdit[EditItem::AddMine]->setEnabled(editing);
}

void fMines9::mnuFile_Click(int Index) {
  switch (Index) {
    case FileItem::Load: {
      cFile file;
      if (std::unique_ptr<cField> loaded = file.LoadFld(*CommonDialog1, random_)) {
        InstallField(std::move(loaded));
      } else if (file.LoadRefusal()) {
        warningBox_->Show("导入扫雷图", LoadRefusalText(file.Chosen(), *file.LoadRefusal()));
      }
      break;
    }
    case FileItem::Save: {
      // A player who saved onto a full disk must not leave believing it kept.
      cFile file;
      if (!file.SaveFld(*Field_, *CommonDialog1) && file.SaveFailure()) {
        warningBox_->Show("保存扫雷图", SaveFailureText(file.Chosen(), *file.SaveFailure()));
      }
      break;
    }
    case FileItem::Exit: close(); break;
    default: break;
  }
}

// A loaded map replaces the board: it gets the window's surface and clock,
// the tile sizes that suit its width and the map's name in the caption, and
// the board starts itself.
void fMines9::InstallField(std::unique_ptr<cField> loaded) {
  const std::unique_ptr<cField> old = std::exchange(Field_, std::move(loaded));
  AttachField();
  lblTime->setText("0");
  EnableSizes();
  setWindowTitle("Mines - " + QString::fromStdString(Field_->Tag));
  CheckLevel(GameItem::Custom);
  Field_->StartLoaded();
  Picture1->update();
  MarkEdit();
}

void fMines9::mnuView_Click(int Index) {
  if (Index <= ViewItem::LastSize) {
    Field_->SetSize(Index);
  } else if (Index >= ViewItem::FirstMode) {
    Field_->SetView(Index - ViewItem::FirstMode);
  } else {
    return;
  }
  RepaintBoard();
  MarkView();
  RefreshOdds();
}

void fMines9::mnuComp_Click(int Index) {
  static constexpr std::array<int, 6> kJobs{Job::Simple, Job::Advanced, Job::ChordAll, -1, Job::AutoSimple,
                                            Job::AutoAdvanced};
  Comp->Init(kJobs[Index], *Field_);
}

void fMines9::mnuOdds_Click() {
  showOdds_ = !showOdds_;
  SetCheck(mnuOdds, showOdds_);
  RefreshOdds();
}

void fMines9::mnuHint_Click() { Picture1->SetHint(SafestCell(*Field_)); }

void fMines9::mnuAutoExact_Click() {
  busyPointer_.SetBusy(true);
  AutoExact(*Field_);
  busyPointer_.SetBusy(false);
}

// Without a viewer nothing happens.
void fMines9::mnuHelp_Click() { QDesktopServices::openUrl(QUrl::fromLocalFile(ReadmePath())); }

void fMines9::mnuAbout_Click() {
  fAbout about(this);
  about.exec();
}

void fMines9::mnuGameHome_Click() { OpenPage("/ridoruded.htm"); }
void fMines9::mnuHome_Click() { OpenPage("/softinfo/njlgbzadk.htm"); }

void fMines9::RepaintBoard() {
  Field_->Pic_Paint();
  Picture1->update();
}

}  // namespace quillimer
