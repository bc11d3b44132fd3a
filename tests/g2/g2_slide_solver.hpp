// Finds a shortest way to solve a board of "zoom62" from its art alone: which cells each
// piece marker lies over is read from a spare copy of the board, pieces slide by the
// rules of the game, and a breadth-first search over the four pieces' cells finds the
// moves. Tests then play those moves with the pointer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/stage/clip.hpp"

namespace latchkey::testing {

struct SlideMove {
  int from;  // the cell the piece is pressed on
  int direction;
  int to;  // where it comes to rest
};

class SlideSolver {
 public:
  static constexpr int kCells = 60;
  static constexpr int kDirections = 4;
  static constexpr int kPieces = 4;         // cell frames 2 to 5
  using Layout = std::array<int, kPieces>;  // the cell of the piece on frame 2 + i

  // `board` is any instance of the board's symbol; a copy of it is measured.
  explicit SlideSolver(const Clip& board) {
    Clip::Ptr spare = Clip::create(*board.symbol());
    for (int k = 1; k <= kCells; ++k) cell(*spare, k)->gotoAndStop(1);
    for (int k = 1; k <= kCells; ++k) {
      Clip* c = cell(*spare, k);
      c->gotoAndStop(2);
      for (int d = 1; d <= kDirections; ++d) {
        Clip* marker = c->child("n" + std::to_string(d));
        for (int j = 1; marker && j <= kCells; ++j)
          if (j != k && cell(*spare, j)->overlaps(*marker)) under_[k][d].push_back(j);
      }
      c->gotoAndStop(1);
    }
  }

  // Where a piece on `from` comes to rest sliding in direction d among the other pieces.
  int restingCell(const Layout& layout, int from, int d) const {
    int at = from;
    for (int steps = 0; steps < kCells; ++steps) {
      std::optional<int> next;
      for (int j : under_[at][d])
        if (!holdsPiece(layout, j, at)) {
          next = j;
          break;
        }
      if (!next) break;
      at = *next;
    }
    return at;
  }

  std::vector<SlideMove> solve(const Layout& start, const Layout& goal) const {
    std::unordered_map<std::uint32_t, std::pair<std::uint32_t, SlideMove>> seen;
    std::queue<Layout> open;
    seen.emplace(pack(start), std::pair{pack(start), SlideMove{}});
    open.push(start);
    while (!open.empty()) {
      Layout now = open.front();
      open.pop();
      if (now == goal) return pathTo(seen, pack(start), pack(now));
      for (int p = 0; p < kPieces; ++p)
        for (int d = 1; d <= kDirections; ++d) {
          int to = restingCell(now, now[std::size_t(p)], d);
          if (to == now[std::size_t(p)]) continue;
          Layout next = now;
          next[std::size_t(p)] = to;
          if (seen.emplace(pack(next), std::pair{pack(now), SlideMove{now[std::size_t(p)], d, to}})
                  .second)
            open.push(next);
        }
    }
    return {};
  }

 private:
  static Clip* cell(Clip& board, int k) { return board.child("q" + std::to_string(k)); }
  static bool holdsPiece(const Layout& layout, int cell, int moving) {
    for (int at : layout)
      if (at == cell && at != moving) return true;
    return false;
  }
  static std::uint32_t pack(const Layout& layout) {
    std::uint32_t key = 0;
    for (int at : layout) key = key * 64 + std::uint32_t(at);
    return key;
  }
  static std::vector<SlideMove> pathTo(
      const std::unordered_map<std::uint32_t, std::pair<std::uint32_t, SlideMove>>& seen,
      std::uint32_t start, std::uint32_t end) {
    std::vector<SlideMove> moves;
    for (std::uint32_t at = end; at != start; at = seen.at(at).first)
      moves.insert(moves.begin(), seen.at(at).second);
    return moves;
  }

  std::array<std::array<std::vector<int>, kDirections + 1>, kCells + 1> under_{};
};

}  // namespace latchkey::testing
