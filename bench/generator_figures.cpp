// Figures for the board generator without guessing, started at the middle
// cell as quillimer-cli starts it:
//   time:    the wall-clock time of each NoGuessMineMap call (median, 90th
//            percentile, slowest) and how many found no board;
//   density: the mine density of the cells on the board's edge against the
//            inner cells, over the boards found and over uniform random
//            boards with the same start zone free, for reference.
// The start zone never holds a mine, so it counts as neither edge nor inner.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/Generator.h"

namespace {

using quillimer::MineMap;

struct Request {
  std::string mode;
  int Xx = 0, Yy = 0, mines = 0, count = 0;
  unsigned seed = 1;
};

int MiddleCell(const Request& request) { return request.Yy / 2 * request.Xx + request.Xx / 2; }

std::optional<Request> Parse(int argc, char** argv) {
  if (argc != 6 && argc != 7) return std::nullopt;
  Request request;
  request.mode = argv[1];
  try {
    request.Xx = std::stoi(argv[2]);
    request.Yy = std::stoi(argv[3]);
    request.mines = std::stoi(argv[4]);
    request.count = std::stoi(argv[5]);
    if (argc == 7) request.seed = static_cast<unsigned>(std::stoul(argv[6]));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (request.mode != "time" && request.mode != "density") return std::nullopt;
  if (request.Xx < 3 || request.Yy < 3 || request.count < 1) return std::nullopt;
  if (request.mines < 0 || request.mines > quillimer::NoGuessMineLimit(request.Xx, request.Yy, MiddleCell(request))) {
    return std::nullopt;
  }
  return request;
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

int Time(const Request& request) {
  std::mt19937 random(request.seed);
  std::vector<double> ms;
  int notFound = 0;
  for (int k = 0; k < request.count; ++k) {
    const auto begin = std::chrono::steady_clock::now();
    const auto board = quillimer::NoGuessMineMap(request.Xx, request.Yy, request.mines, MiddleCell(request), random);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
    ms.push_back(took.count());
    notFound += board.outcome != quillimer::Search::Found;
  }
  std::printf("boards=%d median_ms=%.3f p90_ms=%.3f max_ms=%.3f notfound=%d\n", request.count, Percentile(ms, 0.5),
              Percentile(ms, 0.9), Percentile(ms, 1.0), notFound);
  return 0;
}

// Edge and inner mine densities of many boards. The ratio's standard error
// comes from each board's edge minus inner density, so that the two parts
// sharing one mine count is accounted for.
class Densities {
 public:
  explicit Densities(const Request& request) : zone_(quillimer::StartZone(request.Xx, request.Yy, MiddleCell(request))) {}

  void Add(const MineMap& map) {
    int edgeMines = 0, edgeCells = 0, innerMines = 0, innerCells = 0;
    for (int i = 0; i < map.Xx * map.Yy; ++i) {
      if (std::find(zone_.begin(), zone_.end(), i) != zone_.end()) continue;
      const int x = i % map.Xx, y = i / map.Xx;
      const bool edge = x == 0 || y == 0 || x == map.Xx - 1 || y == map.Yy - 1;
      const int mine = map.Mines[static_cast<std::size_t>(i)] ? 1 : 0;
      (edge ? edgeMines : innerMines) += mine;
      ++(edge ? edgeCells : innerCells);
    }
    const double edge = static_cast<double>(edgeMines) / edgeCells;
    const double inner = static_cast<double>(innerMines) / innerCells;
    edge_.push_back(edge);
    inner_.push_back(inner);
  }

  void Print(const char* name) const {
    if (edge_.empty()) {
      std::printf("%-9s boards=0\n", name);
      return;
    }
    const double edge = Mean(edge_), inner = Mean(inner_);
    std::vector<double> difference;
    for (std::size_t k = 0; k < edge_.size(); ++k) difference.push_back(edge_[k] - inner_[k]);
    const double error = StandardError(difference) / inner;
    std::printf("%-9s boards=%zu edge=%.4f inner=%.4f ratio=%.3f se=%.3f\n", name, edge_.size(), edge, inner,
                edge / inner, error);
  }

 private:
  static double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
  }

  static double StandardError(const std::vector<double>& values) {
    const double mean = Mean(values);
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    const auto n = static_cast<double>(values.size());
    return std::sqrt(squares / (n - 1) / n);
  }

  std::vector<int> zone_;
  std::vector<double> edge_, inner_;
};

int Density(const Request& request) {
  std::mt19937 random(request.seed);
  Densities noGuess(request), uniform(request);
  int notFound = 0;
  const int start = MiddleCell(request);
  for (int k = 0; k < request.count; ++k) {
    auto board = quillimer::NoGuessMineMap(request.Xx, request.Yy, request.mines, start, random);
    if (board.outcome == quillimer::Search::Found) noGuess.Add(board.map);
    else ++notFound;
    uniform.Add(quillimer::RandomMineMap(request.Xx, request.Yy, request.mines,
                                         quillimer::StartZone(request.Xx, request.Yy, start), random));
  }
  noGuess.Print("no-guess");
  uniform.Print("uniform");
  std::printf("notfound=%d\n", notFound);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto request = Parse(argc, argv);
  if (!request) {
    std::fprintf(stderr,
                 "usage: quillimer_generator_figures time|density WIDTH HEIGHT MINES COUNT [SEED]\n"
                 "  (WIDTH, HEIGHT at least 3; MINES fit beside the middle start zone; COUNT boards)\n");
    return 2;
  }
  return request->mode == "time" ? Time(*request) : Density(*request);
}
