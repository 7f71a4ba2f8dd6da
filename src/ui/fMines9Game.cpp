// The Game menu: a new game, the preset levels, the custom level and the
// sibling game.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>

#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/Levels.h"
#include "ui/MenuItems.h"
#include "ui/MenuPlaces.h"
#include "ui/NoGuessLaying.h"
#include "ui/WarningBox.h"
#include "ui/fCustom.h"
#include "ui/fMines9.h"

namespace quillimer {
namespace {

// Where the large levels put the window: 2 and 4 pixels beyond the corner.
constexpr QPoint kScreenCorner(-30 / BoardWidget::kTwipsPerPixel, -60 / BoardWidget::kTwipsPerPixel);

}  // namespace

void fMines9::mnuGame_Click(int Index) {
  if (Index == GameItem::NewGame) {
    Field_->Reset();
    return;
  }
  if (Index == GameItem::Custom) {
    fCustom dialog(this);
    dialog.x0 = Field_->Xx();
    dialog.y0 = Field_->Yy();
    dialog.m0 = Field_->MTot();
    dialog.exec();
    if (dialog.IsCancelled) return;
    Field_->Setup(dialog.x0, dialog.y0, dialog.m0, Field_->View(), Field_->Size());
    CheckLevel(Index);
    return;
  }
  const auto level = std::find_if(kLevels.begin(), kLevels.end(), [Index](const Level& l) { return l.index == Index; });
  if (level == kLevels.end()) return;
  if (level->movedToCorner) move(kScreenCorner);
  Field_->Setup(level->columns, level->rows, level->mines, Field_->View(), Field_->Size());
  CheckLevel(Index);
}

// Boards without guessing from the next new board on; a dealt board not yet
// played is dealt again at once, so that it is the one the player clicks. A
// loaded map or one drawn by hand stays.
void fMines9::mnuNoGuess_Click() {
  noGuess_ = !noGuess_;
  SetCheck(mnuNoGuess, noGuess_);
  Field_->SetMineLayer(noGuess_ ? noGuessLaying_.get() : nullptr);
  if (Field_->FldStatus() == GameStatus::Ready && !Field_->Edit() && Field_->FreshDeal()) Field_->Reset();
}

// A board that cannot be found is no reason to guess unasked: the player
// chooses an ordinary board or a new try.
void fMines9::NoGuessFound(NoGuessBoard board) {
  if (board.outcome == Search::Found) {
    Field_->LayMines(board.map.Mines);
  } else if (warningBox_->Ask("无猜模式", "未能找到无需猜测的雷区。\n改用普通雷区吗？")) {
    Field_->LayRandomMines();
  } else {
    Field_->Reset();
  }
}

// The sibling game lies beside this program; when it is missing, nothing happens.
void fMines9::mnuTessary_Click() {
  QProcess::startDetached(QCoreApplication::applicationDirPath() + "/Tessary", {});
}

}  // namespace quillimer
