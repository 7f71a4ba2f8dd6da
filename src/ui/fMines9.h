#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "files/FileDialog.h"
#include "generator/Generator.h"
#include "model/FieldListener.h"
#include "model/Random.h"
#include "ui/QtBusyPointer.h"
#include "ui/QtClock.h"
#include "ui/WarningBox.h"

class QAction;
class QLabel;
class QMenu;

namespace quillimer {

class BoardWidget;
class FaceButton;
class NoGuessLaying;
class OddsWorker;
class cCompute;
class cField;

// The program's main window: the counter strip with the face, the board
// below it and the menus. It keeps the counters, the face and the menus in
// step with the board's events; the game rules stay in the board.
class fMines9 : public QMainWindow, private FieldListener {
  Q_OBJECT

 public:
  // Every board of the window draws its mines from one generator, seeded
  // with seed.
  explicit fMines9(std::uint32_t seed, QWidget* parent = nullptr);
  ~fMines9() override;

  cField& Field() { return *Field_; }
  // The dialog that the mine-map commands ask for a file.
  void SetFileDialog(std::unique_ptr<FileDialog> dialog) { CommonDialog1 = std::move(dialog); }
  // The box that tells the player of a failed save or a refused map.
  void SetWarningBox(std::unique_ptr<WarningBox> box) { warningBox_ = std::move(box); }

  // The menu commands, by item index as the menus list them.
  void mnuEdit_Click(int Index);
  void mnuFile_Click(int Index);
  void mnuView_Click(int Index);
  void mnuGame_Click(int Index);
  void mnuTessary_Click();
  void mnuComp_Click(int Index);
  void mnuHelp_Click();
  void mnuAbout_Click();
  void mnuGameHome_Click();
  void mnuHome_Click();
  // The additions after the menus' own items; all off until chosen.
  void mnuOdds_Click();
  void mnuHint_Click();
  void mnuAutoExact_Click();
  void mnuNoGuess_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building the window.
  void createCounterStrip();
  void createBoard();
  void createMenus();
  void createFileMenu();
  void createViewMenu();
  void createGameMenu();
  void createComputeMenu();
  void createHelpMenu();
  void Load();
  void AttachField();
  void InstallField(std::unique_ptr<cField> loaded);

  // The board's events.
  void ChangeXx() override { Field_ChangeXx(); }
  void ChangeSize() override { Field_ChangeSize(); }
  void FieldEnable() override { Field_FieldEnable(); }
  void Update(int& Sign) override { Field_Update(Sign); }
  void Field_ChangeXx();
  void Field_ChangeSize();
  void Field_FieldEnable();
  void Field_Update(int Sign);

  void AnnounceOutcome();
  void Timer1_Timer();
  void imgSmile_Click();
  void EnableSizes();
  void MarkView();
  void MarkEdit();
  void RepaintBoard();
  void LayOut();
  bool FitsScreen(int s) const;
  void CheckLevel(int Index);
  // Asks for the figures of the board as it now is, when they are shown:
  // for a game in play in the normal view.
  void RefreshOdds();
  bool OddsShown() const;
  // The outcome of the search for a board without guessing.
  void NoGuessFound(NoGuessBoard board);

  Random random_;
  std::unique_ptr<cField> Field_;
  // The tile size last chosen because a larger one would not fit the screen.
  int screenFallback_ = -1;
  std::unique_ptr<cCompute> Comp;
  QtBusyPointer busyPointer_;
  QtClock Timer1;
  std::unique_ptr<FileDialog> CommonDialog1;
  std::unique_ptr<WarningBox> warningBox_;

  QLabel* lblMines = nullptr;
  QLabel* lblTime = nullptr;
  FaceButton* imgSmile = nullptr;
  BoardWidget* Picture1 = nullptr;

  // Menu arrays, separators included, so that an item's place is its index.
  std::array<QAction*, 4> mnuEdit{};
  std::array<QAction*, 4> mnuFile{};
  std::array<QAction*, 8> mnuView{};
  std::array<QAction*, 12> mnuGame{};
  std::array<QAction*, 6> mnuComp{};
  QAction* mnuTessary = nullptr;
  QAction* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuGameHome = nullptr;
  QAction* mnuHome = nullptr;
  QAction* mnuMail = nullptr;
  QAction* mnuOdds = nullptr;
  QAction* mnuHint = nullptr;
  QAction* mnuAutoExact = nullptr;
  bool showOdds_ = false;
  bool oddsDue_ = false;  // a request waits for the event loop
  std::unique_ptr<OddsWorker> oddsWorker_;  // made when the figures are first shown
  QAction* mnuNoGuess = nullptr;
  bool noGuess_ = false;
  std::unique_ptr<NoGuessLaying> noGuessLaying_;
};

}  // namespace quillimer
