/*
 * Runs AnalyseOdds on a LatestWorker with the shared cache and group budget; the stop check is
 * ignored.
 */
#include "ui/OddsWorker.h"

namespace quillimer {

OddsWorker::OddsWorker(Receiver receiver)
    : worker_(
          [cache = &cache_](const VisibleBoard& board, const auto&) {
            return std::optional(AnalyseOdds(board, kGroupBudget, cache));
          },
          std::move(receiver)) {}

}  // namespace quillimer
