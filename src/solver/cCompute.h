#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/GameClock.h"
#include "solver/ActionList.h"
#include "solver/PairAnalysis.h"

namespace quillimer {

class BoardWatch;
class BusyPointer;
class cField;

// The job numbers Init accepts.
namespace Job {
constexpr int ChordAll = 0, Simple = 1, Advanced = 2, AutoSimple = 3, AutoAdvanced = 4;
}  // namespace Job

// Which analysis ApplyComp carries out.
namespace Mode {
constexpr int Simple = 1, Advanced = 2;
}  // namespace Mode

// The solver behind the Compute menu. It reads only what the player sees
// (statuses and the numbers of opened cells) and changes the board only
// through the board's own moves, so drawing, counters and the end of the
// game follow exactly as in mouse play.
class cCompute {
 public:
  using ReportHandler = std::function<void(const std::string& Str)>;
  // Seconds on a steady clock, for the pass timings of the trace.
  using Clock = std::function<float()>;

  explicit cCompute(Clock clock = SteadySeconds);
  virtual ~cCompute();
  cCompute(const cCompute&) = delete;
  cCompute& operator=(const cCompute&) = delete;

  // The Report event; nobody listens by default.
  void SetReportHandler(ReportHandler handler);
  // May stay null.
  void SetBusyPointer(BusyPointer* pointer);

  // Runs the job nAlg on nField to its end; any other job number runs nothing.
  void Init(int nAlg, cField& nField);

  // The board of the current job; null between jobs.
  cField* Field() const { return Field_; }
  void SetField(cField* nField) { Field_ = nField; }

  // The two analyses are virtual so that reference versions can run inside
  // the same loops and be compared with these.
  // The simple analysis: one opened number at a time.
  virtual ActionList Comp1();
  // The advanced analysis: the first pair of opened cells that proves anything.
  virtual ActionList Comp2();
  // Carries out the analysis of the mode, then recounts and tests for the end.
  void ApplyComp(int mode);
  // Chords every opened cell whose flags match its number.
  void ChkAllCells();
  // Automatic completion: simple passes with an advanced one when they stall,
  // or advanced passes only.
  void AutoSimple();
  void AutoAdvanced();
  // The sum of all cell statuses: the loops' measure of progress.
  int SumStatus();

 protected:
  bool Listening() const { return static_cast<bool>(report_); }
  void Report(const std::string& Str) const;

 private:
  void RunJob(int nAlg);
  void CarryOut(const ActionList& list);
  // One pass of the loops, timed and reported when someone listens.
  void TimedPass(int mode, int sumBefore);
  void ReportStart(const char* script);
  // Runs a loop with a board watch when nobody listens (the trace needs
  // every cell examined on every pass).
  template <class Loop>
  void Watched(Loop loop);

  cField* Field_ = nullptr;
  Clock clock_;
  ReportHandler report_;
  BusyPointer* busy_ = nullptr;
  std::unique_ptr<BoardWatch> watch_;
  PairLists pair_;  // the advanced analysis's lists, reused
};

}  // namespace quillimer
