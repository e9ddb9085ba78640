/*
 * Picks the next box by one of two routes. Next and Previous sort the boxes into an order and step
 * one place along it, wrapping at the ends; arrows measure each box against the current one and
 * keep the lowest score. Nothing is stored between calls: the caller passes in the focused index
 * and keeps the one returned.
 */
#include "game/frame/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stackora {

namespace {

std::vector<size_t> ReadingOrder(const std::vector<Rect>& boxes) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Boxes whose middles are within a few pixels of one height read as one row.
    constexpr float ROW_TOLERANCE = 8;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        Vec2 ca = boxes[a].Center(), cb = boxes[b].Center();
        if (std::fabs(ca.y - cb.y) > ROW_TOLERANCE) return ca.y < cb.y;
        return ca.x < cb.x;
    });
    return order;
}

std::optional<size_t> Nearest(const std::vector<Rect>& boxes, Vec2 point) {
    std::optional<size_t> best;
    float bestDistance = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        Vec2 d = boxes[i].Center() - point;
        float distance = d.x * d.x + d.y * d.y;
        // Squared distances compare the same as real ones, so no root is taken. The strict
        // comparison lets the lower index win a tie.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

std::optional<size_t> MoveFocus(const std::vector<Rect>& boxes, std::optional<size_t> current, FocusMove move,
                                Vec2 start) {
    if (boxes.empty()) return std::nullopt;
    // An index left over from a longer list counts as no focus, which keeps the later reads of
    // boxes[*current] in range.
    if (current && *current >= boxes.size()) current.reset();
    if (move == FocusMove::Next || move == FocusMove::Previous) {
        std::vector<size_t> order = ReadingOrder(boxes);
        if (!current) return move == FocusMove::Next ? order.front() : order.back();
        size_t at = std::find(order.begin(), order.end(), *current) - order.begin();
        size_t n = order.size();
        // Adding n before taking 1 keeps the unsigned sum from dropping below zero: with n = 3,
        // Previous from place 0 gives (0 + 3 - 1) % 3 = 2, and Next from place 2 gives 0.
        return order[move == FocusMove::Next ? (at + 1) % n : (at + n - 1) % n];
    }
    if (!current) return Nearest(boxes, start);

    Vec2 from = boxes[*current].Center();
    Vec2 way = move == FocusMove::Left ? Vec2{-1, 0} : move == FocusMove::Right ? Vec2{1, 0}
             : move == FocusMove::Up   ? Vec2{0, -1} : Vec2{0, 1};  // pixels: y grows downwards
    std::optional<size_t> best;
    float bestScore = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i == *current) continue;
        Vec2 d = boxes[i].Center() - from;
        // As way has length 1, these are pixels forward and pixels sideways. Moving Up with d =
        // (30, -60) gives along 60 and across 30.
        float along = d.x * way.x + d.y * way.y;
        float across = std::fabs(d.x * way.y - d.y * way.x);
        // Within a wide cone that way; a box straight ahead beats a nearer one off to the side.
        if (along <= 1 || across > along * 2.5f) continue;
        // Sideways distance costs double: a box 100 straight ahead scores 100 and beats one 60
        // ahead and 30 aside, which scores 120.
        float score = along + across * 2;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best ? best : current;
}

}  // namespace stackora
