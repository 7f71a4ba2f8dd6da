// Automatic completion: passes until one leaves the board unchanged.
#include "model/cField.h"
#include "solver/BoardWatch.h"
#include "solver/TraceText.h"
#include "solver/WaitTick.h"
#include "solver/cCompute.h"

namespace quillimer {

void cCompute::AutoSimple() {
  ReportStart("ScriptA");
  Watched([this] {
    for (;;) {
      const int sumBefore = SumStatus();
      TimedPass(Mode::Simple, sumBefore);
      if (SumStatus() != sumBefore) continue;
      TimedPass(Mode::Advanced, sumBefore);
      if (SumStatus() == sumBefore) return;
    }
  });
}

void cCompute::AutoAdvanced() {
  ReportStart("ScriptB");
  Watched([this] {
    int sumBefore = 0;
    do {
      sumBefore = SumStatus();
      TimedPass(Mode::Advanced, sumBefore);
    } while (SumStatus() != sumBefore);
  });
}

// The trace needs every cell examined on every pass, so the watch that lets
// passes skip unchanged cells is used only while nobody listens.
template <class Loop>
void cCompute::Watched(Loop loop) {
  struct Drop {
    std::unique_ptr<BoardWatch>& watch;
    ~Drop() { watch.reset(); }
  } drop{watch_};
  if (!Listening()) watch_ = std::make_unique<BoardWatch>(*Field_);
  loop();
}

// The timing exists only for the trace: without a listener the pass runs
// at once, without waiting for the clock to step.
void cCompute::TimedPass(int mode, int sumBefore) {
  if (!Listening()) {
    ApplyComp(mode);
    return;
  }
  const float start = WaitTick(clock_);
  ApplyComp(mode);
  const float time = Field_->Time();
  const float duration = clock_() - start;
  Report(PassTrace(mode, duration, time, sumBefore));
}

void cCompute::ReportStart(const char* script) {
  if (Listening()) Report(StartTrace(script, Field_->Time()));
}

}  // namespace quillimer
