// The Game menu: a new game, the preset levels, the custom level and the
// sibling game.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>

#include "model/cField.h"
#include "ui/BoardWidget.h"
#include "ui/Levels.h"
#include "ui/MenuPlaces.h"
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

// The sibling game lies beside this program; when it is missing, nothing happens.
void fMines9::mnuTessary_Click() {
  QProcess::startDetached(QCoreApplication::applicationDirPath() + "/Tessary", {});
}

}  // namespace quillimer
