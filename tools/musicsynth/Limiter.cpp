#include "Limiter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace tavik::musicsynth {

Limiter::Limiter(int sampleRate, double ceiling, bool circular)
    : m_Rate(sampleRate), m_Ceiling(ceiling), m_Circular(circular) {}

void Limiter::process(StereoBuffer& buffer) const {
    const size_t n = buffer.frames();
    if (n == 0) return;
    const size_t look = std::min(n - 1, static_cast<size_t>(0.0015 * m_Rate));
    const double recover = 1.0 - std::exp(-1.0 / (0.08 * m_Rate));

    // The gain each sample needs on its own.
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        double peak = std::max(std::abs(buffer.left[i]), std::abs(buffer.right[i]));
        need[i] = peak > m_Ceiling ? m_Ceiling / peak : 1.0;
    }
    auto needAt = [&](size_t i) { return i < n ? need[i] : (m_Circular ? need[i % n] : 1.0); };

    // Lowest need over the next `look` samples (a sliding minimum).
    std::vector<double> ahead(n);
    std::deque<size_t> window;
    for (size_t i = 0; i < n + look; ++i) {
        while (!window.empty() && needAt(window.back()) >= needAt(i))
            window.pop_back();
        window.push_back(i);
        if (i >= look) {
            size_t start = i - look;
            while (window.front() < start)
                window.pop_front();
            ahead[start] = needAt(window.front());
        }
    }

    // Falls at once, recovers slowly. A loop warms up on its own last two seconds.
    std::vector<double> gain(n);
    double g = 1.0;
    if (m_Circular) {
        size_t warm = std::min(n, static_cast<size_t>(2 * m_Rate));
        for (size_t i = n - warm; i < n; ++i)
            g = ahead[i] < g ? ahead[i] : g + (ahead[i] - g) * recover;
    }
    for (size_t i = 0; i < n; ++i) {
        g = ahead[i] < g ? ahead[i] : g + (ahead[i] - g) * recover;
        gain[i] = g;
    }

    // A moving average over the look-ahead turns the steps into ramps; every gain it averages is
    // already low enough for the sample at its end, so the ceiling holds.
    double sum = 0.0;
    auto gainAt = [&](long i) -> double {
        if (i >= 0) return gain[static_cast<size_t>(i)];
        return m_Circular ? gain[static_cast<size_t>(i + static_cast<long>(n))] : 1.0;
    };
    for (long k = -static_cast<long>(look); k <= 0; ++k)
        sum += gainAt(k);
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) sum += gain[i] - gainAt(static_cast<long>(i) - static_cast<long>(look) - 1);
        double smooth = sum / static_cast<double>(look + 1);
        buffer.left[i] = static_cast<float>(buffer.left[i] * smooth);
        buffer.right[i] = static_cast<float>(buffer.right[i] * smooth);
    }
}

} // namespace tavik::musicsynth
