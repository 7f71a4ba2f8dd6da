#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CandidatePool.h"
#include "model/GameClock.h"
#include "model/Random.h"
#include "model/StatusCensus.h"
#include "model/cCell.h"

namespace quillimer {

class BoardSurface;
class ClockControl;
class FieldListener;
class MineLayer;

// Game status values (FldStatus).
namespace GameStatus {
constexpr int Lost = -1;
constexpr int Ready = 0;
constexpr int Won = 1;
constexpr int Playing = 2;
constexpr int Rebuilding = 3;
}  // namespace GameStatus

// Display modes (View).
namespace DisplayMode {
constexpr int Normal = 0;   // the game as played
constexpr int Numbers = 1;  // every cell's number
constexpr int Mines = 2;    // where the mines lie
}  // namespace DisplayMode

// Mouse button codes, as they add up in Mouse.
namespace Button {
constexpr std::int16_t Left = 1;
constexpr std::int16_t Right = 2;
constexpr std::int16_t Middle = 4;
}  // namespace Button

// The minefield: Xx columns by Yy rows of cells with the game state around
// them. It draws on its surface, switches its clock, handles its surface's
// mouse events and tells its owner what changed through a FieldListener.
class cField {
 public:
  static constexpr int kMinXx = 8, kMaxXx = 255;
  static constexpr int kMinYy = 1, kMaxYy = 166;

  // The board draws its mines from random, which must outlive it.
  explicit cField(Random& random, GameClock clock = GameClock());
  cField(const cField&) = delete;
  cField& operator=(const cField&) = delete;

  // Mouse bookkeeping (the mouse handlers) and the map's name.
  std::int16_t Mouse = 0;
  std::int16_t LastMouse = 0;
  int Index0 = 0;
  std::string Tag;
  // The owner's controls; either may be missing (a board without a window).
  ClockControl* Timer1 = nullptr;
  BoardSurface* Pic = nullptr;

  void SetListener(FieldListener* listener) { listener_ = listener; }

  int Xx() const { return Xx_; }
  void SetXx(int nXx);
  int Yy() const { return Yy_; }
  void SetYy(int nYy);
  int View() const { return View_; }
  void SetView(int nView) { View_ = nView; }
  int Size() const { return Size_; }
  void SetSize(int nSize);
  int FldStatus() const { return FldStatus_; }
  void SetFldStatus(int nFldStatus);
  bool Edit() const { return Edit_; }
  void SetEdit(bool nEdit);
  float Time() const;
  int cDim() const { return cDim_; }
  // The tile edge in twips at tile size nSize (0 to 3).
  static int TileEdge(int nSize);
  int cAdd() const { return cAdd_; }
  int MCnt() const { return MCnt_; }
  int MTot() const { return MTot_; }
  void SetMTot(int nMTot);
  // Whether this board has switched its clock on.
  bool ClockOn() const { return clockOn_; }

  // The cell at Index, created on first access; null past the last index.
  cCell* Cell(int Index) {
    if (Index < 0 || Index >= CellCount()) return CellOutside(Index);
    cCell*& slot = Cells_[static_cast<std::size_t>(Index)];
    if (slot == nullptr) slot = &Pool_[static_cast<std::size_t>(Index)];
    return slot;
  }
  void SetCell(int Index, std::shared_ptr<cCell> nCell);
  int CellCount() const { return static_cast<int>(Cells_.size()); }
  // The indexes that may still receive a mine, ascending.
  std::vector<int> Candidates() const { return Candidates_.Entries(); }

  void Setup(int nXx, int nYy, int nMTot, int nView, int nSize);
  void Reset();
  void RedimCell();
  void SetNgh(int Index);
  // Lays one mine on a random candidate; false when no candidate is left.
  bool AddMine();
  void CntNr();
  void CntO();
  void CntM();
  void EnableField(bool YN);
  // While the census is kept, Check reports every status change here and
  // CntM and ChkWin read the counts instead of every cell: a solver job's
  // long run of passes would otherwise read the whole board twice a pass.
  // Only for stretches in which statuses change through Check alone;
  // RedimCell and SetCell drop it.
  void KeepCensus(bool on);
  void StatusChanged(int before, int after) {
    if (census_.kept) census_.Change(before, after);
  }

  // Opening, chording and the end of the game.
  void ChkCell(int Index);
  void ChkAll(int Index);
  void ChkWin();
  // Flag toggle with its mine-counter change.
  void ToggleFlag(int Index);
  // ChkAll when the flags around an opened number match it.
  void Chord(int Index);

  // A move on one cell from the keyboard or assistive technology, where no
  // button is held: a press acts as the left button, and on an opened cell
  // as both buttons (a chord); a flag acts as the right button. In edit mode
  // either toggles the cell's mine, as a click does, and raises Update with
  // Sign 1 so that the mine counter follows. Nothing happens outside the board.
  void PressCell(int Index);
  void FlagCell(int Index);
  // The player's moves on a cell. Each is one whole move: the cell's action,
  // then the end of every move in play, the playing status (the clock starts
  // on a game's first move) and the end-of-game test. The mouse, the
  // keyboard and quillimer-cli all play through these.
  void OpenMove(int Index);   // the left button: ChkCell
  void FlagMove(int Index);   // the right button: ToggleFlag
  void ChordMove(int Index);  // both buttons: Chord
  // Whether the board takes moves: the state it last gave its surface
  // (not while rebuilt, nor after a game won or lost outside edit mode).
  bool TakesInput() const { return enabled_; }

  // With a layer, Reset lays no mines: the first opening asks the layer for
  // them (see MineLayer). Without one (the default), Reset lays them at
  // random. The layer must outlive the board or be taken back.
  void SetMineLayer(MineLayer* layer) { mineLayer_ = layer; }
  // Whether the board waits for its first opening to lay its mines.
  bool MinesPending() const { return minesPending_; }
  // Whether the mines are the ones Reset dealt (or will deal at the first
  // opening): neither loaded nor changed by hand since.
  bool FreshDeal() const { return freshDeal_; }
  // The layer's answer: the mines, one entry per cell in index order, then
  // the opening that waited. Ignored unless an opening waits and the map
  // fits the board.
  void LayMines(const std::vector<bool>& mines);
  // No layout after all: MTot mines at random, as Reset lays them without a
  // layer, then the opening that waited.
  void LayRandomMines();

  // The Edit menu's commands: every mine removed, or one more laid on a
  // random free cell (false, changing nothing, when no cell is free). Each
  // recounts, repaints every cell and raises Update with Sign 1.
  void ClearMines();
  bool AddRandomMine();
  // Puts a board built from a mine map in place: rebuilt, the usual tile
  // size and the normal view, repainted, then ready, raising Update with
  // Sign 1. The owner attaches its surface, clock and listener first.
  void StartLoaded();

  // The surface's events.
  void Pic_Mousedown(std::int16_t Button, std::int16_t shift, float X, float Y);
  void Pic_MouseUp(std::int16_t Button, std::int16_t shift, float X, float Y);
  void Pic_MouseMove(std::int16_t Button, std::int16_t shift, float X, float Y);
  void Pic_Click() {}
  void Pic_DblClick();
  // Draws every cell, in index order.
  void Pic_Paint();

 private:
  cCell* CellOutside(int Index) const;
  void RaiseUpdate(int Sign);
  void SwitchClock(bool on);
  int IndexAt(float X, float Y) const;
  bool InBoard(int Index) const { return Index >= 0 && Index < CellCount(); }
  void TogglePressed(int Index);
  void ToggleNeighboursPressed(int Index);
  void ToggleMine(int Index);
  bool SettledOutsidePlay(int Index);
  void EndMove();
  // An opening waits for the layer's mines: no move counts meanwhile.
  bool Waiting() const { return waitingStart_ >= 0; }
  void LayMinesAtRandom();
  void OpenWaitingStart();

  int Xx_ = 0, Yy_ = 0, View_ = 0, Size_ = 0, FldStatus_ = 0;
  bool Edit_ = false;
  int cDim_ = 0, cAdd_ = 0;
  int MCnt_ = 0, MTot_ = 0;

  // The board's own cells live in one block, made fresh by RedimCell; a slot
  // takes its cell from there when first asked for. Cells assigned from
  // outside are kept alive in Adopted_.
  std::vector<cCell> Pool_;
  std::vector<cCell*> Cells_;
  std::vector<std::shared_ptr<cCell>> Adopted_;
  CandidatePool Candidates_;
  Random& random_;
  GameClock clock_;
  float StartTime_ = 0;
  float BankedTime_ = 0;
  bool clockOn_ = false;
  bool enabled_ = false;
  FieldListener* listener_ = nullptr;
  StatusCensus census_;
  MineLayer* mineLayer_ = nullptr;
  bool minesPending_ = false;
  bool freshDeal_ = false;
  int waitingStart_ = -1;  // the opening that waits for the layer
};

}  // namespace quillimer
