#include "ui/NoGuessWorker.h"

#include <algorithm>
#include <random>

namespace quillimer {

NoGuessWorker::NoGuessWorker(Receiver receiver)
    : worker_([this](const NoGuessRequest& request, const auto& stillWanted) { return Search(request, stillWanted); },
              std::move(receiver)) {}

std::optional<NoGuessBoard> NoGuessWorker::Search(const NoGuessRequest& request,
                                                  const std::function<bool()>& stillWanted) {
  // More mines than the start zone leaves room for: no such board.
  if (request.mines > NoGuessMineLimit(request.Xx, request.Yy, request.start)) return NoGuessBoard{};
  std::mt19937 random(request.seed);
  // A mended layout may settle less than the one before; the bar never goes back.
  double shown = 0;
  NoGuessBoard board = NoGuessMineMap(request.Xx, request.Yy, request.mines, request.start, random, [&](double settled) {
    if (!stillWanted()) return false;
    shown = std::max(shown, settled);
    settled_ = shown;
    return true;
  });
  if (board.outcome == Search::Cancelled) return std::nullopt;
  return board;
}

}  // namespace quillimer
