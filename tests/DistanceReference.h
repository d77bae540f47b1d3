#pragma once

// The step counts filled by 128 passes over the whole board, literally as the paths section
// describes them. Too slow for the game; the breadth-first ComputeDistances must give exactly
// this table, so the tests and the benchmark keep it as their reference.

#include <QtGlobal>
#include <vector>

namespace reference {

inline std::vector<int> Distances(const std::vector<qint8>& cells, int cols, int start) {
    const int count = static_cast<int>(cells.size());
    const int rows = count / cols;
    std::vector<int> distance(count);
    for (int i = 0; i < count; ++i) {
        distance[i] = cells[i] >= 0 ? -1 : 127;
    }
    distance[start] = 0;
    for (int d = 0; d <= 127; ++d) {
        for (int k = 0; k < count; ++k) {
            if (distance[k] != d) {
                continue;
            }
            const int column = k % cols;
            const auto lower = [&](bool exists, int n) {
                if (exists && distance[n] > d + 1) {
                    distance[n] = d + 1;
                }
            };
            lower(column > 0, k - 1);
            lower(column < cols - 1, k + 1);
            lower(k >= cols, k - cols);
            lower(k < (rows - 1) * cols, k + cols);
        }
    }
    return distance;
}

}  // namespace reference
