#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace quillimer {

// Independent parts, each with a weight per mine count (index 0 up), joined
// by a weight q on their summed count. For each part g, the weight of its own
// count j is: sum over u of (the other parts convolved)(u) * q(j + u).
// Divide and conquer over a tree of products, so the cost grows with the
// square of the summed widths times a logarithm of the parts, not with the
// parts times that square.
//
// T is long double (weights, each vector kept scaled to a largest entry of 1;
// only ratios within one vector mean anything) or std::uint8_t (whether a
// count is possible at all).
template <typename T>
class LeaveOneOut {
 public:
  LeaveOneOut(std::vector<std::vector<T>> parts, const std::vector<T>& q) : parts_(std::move(parts)) {
    const int n = static_cast<int>(parts_.size());
    result_.resize(parts_.size());
    if (n == 0) return;
    tree_.resize(static_cast<std::size_t>(4 * n));
    Build(1, 0, n);
    Solve(1, 0, n, q);
  }

  // The weight of each part's own count.
  const std::vector<T>& Of(int part) const { return result_[static_cast<std::size_t>(part)]; }
  // Every part convolved, scaled; needs at least one part.
  const std::vector<T>& All() const { return tree_[1]; }

 private:
  static void Scale(std::vector<T>& v) {
    if constexpr (std::is_floating_point_v<T>) {
      const T top = v.empty() ? T{} : *std::max_element(v.begin(), v.end());
      if (top > 0) {
        for (T& x : v) x /= top;
      }
    }
  }

  static std::vector<T> Multiply(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> out(a.size() + b.size() - 1, T{});
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] == T{}) continue;
      for (std::size_t j = 0; j < b.size(); ++j) Add(out[i + j], a[i], b[j]);
    }
    Scale(out);
    return out;
  }

  // out(j) = sum over v of f(v) * w(j + v), for j below length.
  static std::vector<T> Correlate(const std::vector<T>& f, const std::vector<T>& w, std::size_t length) {
    std::vector<T> out(length, T{});
    for (std::size_t v = 0; v < f.size(); ++v) {
      if (f[v] == T{}) continue;
      for (std::size_t j = 0; j < length && j + v < w.size(); ++j) Add(out[j], f[v], w[j + v]);
    }
    Scale(out);
    return out;
  }

  static void Add(T& into, T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      into += a * b;
    } else {
      into = into || (a && b);
    }
  }

  const std::vector<T>& Build(int node, int l, int r) {
    std::vector<T>& product = tree_[static_cast<std::size_t>(node)];
    if (r - l == 1) {
      product = parts_[static_cast<std::size_t>(l)];
    } else {
      const int mid = (l + r) / 2;
      product = Multiply(Build(2 * node, l, mid), Build(2 * node + 1, mid, r));
    }
    return product;
  }

  void Solve(int node, int l, int r, const std::vector<T>& w) {
    if (r - l == 1) {
      result_[static_cast<std::size_t>(l)] = w;
      return;
    }
    const int mid = (l + r) / 2;
    const std::vector<T>& left = tree_[static_cast<std::size_t>(2 * node)];
    const std::vector<T>& right = tree_[static_cast<std::size_t>(2 * node + 1)];
    Solve(2 * node, l, mid, Correlate(right, w, left.size()));
    Solve(2 * node + 1, mid, r, Correlate(left, w, right.size()));
  }

  std::vector<std::vector<T>> parts_;
  std::vector<std::vector<T>> tree_;
  std::vector<std::vector<T>> result_;
};

}  // namespace quillimer
