// The menu bar: every item with its caption, shortcut and starting state,
// and the command it runs.
#include <QMenuBar>
#include <array>

#include "ui/Levels.h"
#include "ui/MenuItems.h"
#include "ui/fMines9.h"

namespace quillimer {
namespace {

// Builds the object name from the array name and the slot, so ItemName("mnuView", 5) gives
// "mnuView(5)" and every item's name shows the index its command receives.
QString ItemName(const char* array, int Index) { return QString("%1(%2)").arg(array).arg(Index); }

// Connects every item of a menu array but the separators to its command.
template <std::size_t N>
void ConnectArray(fMines9* window, const std::array<QAction*, N>& items, void (fMines9::*command)(int)) {
  // Each slot is read, so every slot of the array must be filled before this runs; a separator
  // only marks a place and gets no command.
  for (int i = 0; i < static_cast<int>(N); ++i) {
    // The lambda copies i, so each item calls the command with its own index: the fourth View item
    // calls mnuView_Click(3) no matter when it fires.
    if (!items[i]->isSeparator()) QObject::connect(items[i], &QAction::triggered, window, [window, command, i] { (window->*command)(i); });
  }
}

}  // namespace

// addMenu appends, so the order of these calls is the order of the menus on the bar.
void fMines9::createMenus() {
  createFileMenu();
  createViewMenu();
  createGameMenu();
  createComputeMenu();
  createHelpMenu();
}

void fMines9::createFileMenu() {
  QMenu* mnuFileT = menuBar()->addMenu("文件(&F)");
  // The edit items open the File menu but live in their own array, so their index counts from this
  // menu's top and the separator keeps slot 1.
  mnuEdit[0] = AddItem(mnuFileT, ItemName("mnuEdit", 0), "编辑模式");
  mnuEdit[1] = AddSeparator(mnuFileT, ItemName("mnuEdit", 1));
  mnuEdit[2] = AddItem(mnuFileT, ItemName("mnuEdit", 2), "清除当前扫雷图");
  mnuEdit[3] = AddItem(mnuFileT, ItemName("mnuEdit", 3), "加入随机扫雷图");
  // These two start disabled, as MarkEdit leaves them whenever the board is not in edit mode,
  // until MarkEdit first runs.
  mnuEdit[2]->setEnabled(false);
  mnuEdit[3]->setEnabled(false);
  // Kept out of both arrays, so it shifts no index of mnuFile.
  AddSeparator(mnuFileT, "mnulineasdf");
  mnuFile[0] = AddItem(mnuFileT, ItemName("mnuFile", 0), "导入扫雷图");
  mnuFile[1] = AddItem(mnuFileT, ItemName("mnuFile", 1), "保存扫雷图");
  mnuFile[2] = AddSeparator(mnuFileT, ItemName("mnuFile", 2));
  mnuFile[3] = AddItem(mnuFileT, ItemName("mnuFile", 3), "退出", Qt::Key_F4);
  ConnectArray(this, mnuEdit, &fMines9::mnuEdit_Click);
  ConnectArray(this, mnuFile, &fMines9::mnuFile_Click);
}

void fMines9::createViewMenu() {
  QMenu* mnuViewT = menuBar()->addMenu("视图(&V)");
  // mnuView_Click reads the lower indexes as tile sizes and the higher ones, less
  // ViewItem::FirstMode, as display modes, so the order of these items must follow those values.
  mnuView[0] = AddItem(mnuViewT, ItemName("mnuView", 0), "微型");
  mnuView[1] = AddItem(mnuViewT, ItemName("mnuView", 1), "小型");
  mnuView[2] = AddItem(mnuViewT, ItemName("mnuView", 2), "一般");
  mnuView[3] = AddItem(mnuViewT, ItemName("mnuView", 3), "大型");
  mnuView[4] = AddSeparator(mnuViewT, ItemName("mnuView", 4));
  mnuView[5] = AddItem(mnuViewT, ItemName("mnuView", 5), "常规视图", QKeySequence("Ctrl+B"));
  mnuView[6] = AddItem(mnuViewT, ItemName("mnuView", 6), "显示数字", QKeySequence("Ctrl+N"));
  mnuView[7] = AddItem(mnuViewT, ItemName("mnuView", 7), "显示雷区", QKeySequence("Ctrl+M"));
  ConnectArray(this, mnuView, &fMines9::mnuView_Click);
  // The odds item sits after the array and has its own command, so adding it moved no View index.
  AddSeparator(mnuViewT, "mnuOddsLine");
  mnuOdds = AddItem(mnuViewT, "mnuOdds", "显示概率");
  connect(mnuOdds, &QAction::triggered, this, &fMines9::mnuOdds_Click);
}

void fMines9::createGameMenu() {
  QMenu* mnuGameT = menuBar()->addMenu("游戏(&G)");
  // Tessary comes first in the menu but outside mnuGame, so the array's own indexes still start at
  // the new-game item.
  mnuTessary = AddItem(mnuGameT, "mnuTessary", "Tessary", Qt::Key_F3);
  connect(mnuTessary, &QAction::triggered, this, &fMines9::mnuTessary_Click);
  mnuGame[0] = AddItem(mnuGameT, ItemName("mnuGame", 0), "新游戏", Qt::Key_F2);
  mnuGame[1] = AddSeparator(mnuGameT, ItemName("mnuGame", 1));
  // Each level fills the slot named by its own index, so kLevels decides the places between the
  // two separators; any slot left empty here would break ConnectArray.
  for (const Level& level : kLevels) {
    mnuGame[level.index] = AddItem(mnuGameT, ItemName("mnuGame", level.index), level.caption);
  }
  mnuGame[10] = AddSeparator(mnuGameT, ItemName("mnuGame", 10));
  mnuGame[11] = AddItem(mnuGameT, ItemName("mnuGame", 11), "自定义");
  ConnectArray(this, mnuGame, &fMines9::mnuGame_Click);
  // The no-guess switch follows the array and is connected by hand, as it takes no index.
  AddSeparator(mnuGameT, "mnuNoGuessLine");
  mnuNoGuess = AddItem(mnuGameT, "mnuNoGuess", "无猜模式");
  connect(mnuNoGuess, &QAction::triggered, this, &fMines9::mnuNoGuess_Click);
}

void fMines9::createComputeMenu() {
  QMenu* mnuComputeT = menuBar()->addMenu("计算(C)");
  // The separator at slot 3 lines up with the -1 in mnuComp_Click's job table, so the job for each
  // item is found at its own index.
  mnuComp[0] = AddItem(mnuComputeT, ItemName("mnuComp", 0), "显示当前一般雷区", QKeySequence("Ctrl+C"));
  mnuComp[1] = AddItem(mnuComputeT, ItemName("mnuComp", 1), "显示当前高级雷区", QKeySequence("Ctrl+X"));
  mnuComp[2] = AddItem(mnuComputeT, ItemName("mnuComp", 2), "左右鼠标点击全部", QKeySequence("Ctrl+D"));
  mnuComp[3] = AddSeparator(mnuComputeT, ItemName("mnuComp", 3));
  mnuComp[4] = AddItem(mnuComputeT, ItemName("mnuComp", 4), "自动完成所有可能雷区-简单");
  mnuComp[5] = AddItem(mnuComputeT, ItemName("mnuComp", 5), "自动完成所有可能雷区-高级");
  ConnectArray(this, mnuComp, &fMines9::mnuComp_Click);
  AddSeparator(mnuComputeT, "mnuExactLine");
  // Hint and the exact completion are added after the array, so the indexes of the six older items
  // are untouched.
  mnuHint = AddItem(mnuComputeT, "mnuHint", "提示");
  mnuAutoExact = AddItem(mnuComputeT, "mnuAutoExact", "自动完成所有可确定雷区");
  connect(mnuHint, &QAction::triggered, this, &fMines9::mnuHint_Click);
  connect(mnuAutoExact, &QAction::triggered, this, &fMines9::mnuAutoExact_Click);
}

void fMines9::createHelpMenu() {
  QMenu* mnuHelpT = menuBar()->addMenu("帮助(&H)");
  mnuHelp = AddItem(mnuHelpT, "mnuHelp", "帮助", Qt::Key_F1);
  mnuAbout = AddItem(mnuHelpT, "mnuAbout", "关于(&A)");
  AddSeparator(mnuHelpT, "mnuLineiouoh4ty");
  mnuGameHome = AddItem(mnuHelpT, "mnuGameHome", "veza");
  mnuHome = AddItem(mnuHelpT, "mnuHome", "软件主页");
  mnuMail = AddItem(mnuHelpT, "mnuMail", "推荐给朋友");
  connect(mnuHelp, &QAction::triggered, this, &fMines9::mnuHelp_Click);
  connect(mnuAbout, &QAction::triggered, this, &fMines9::mnuAbout_Click);
  connect(mnuGameHome, &QAction::triggered, this, &fMines9::mnuGameHome_Click);
  connect(mnuHome, &QAction::triggered, this, &fMines9::mnuHome_Click);
}

}  // namespace quillimer
