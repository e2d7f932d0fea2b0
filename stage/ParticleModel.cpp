#include "stage/ParticleModel.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// About this many points land on the lines themselves; the rest of the 1500 are end points shared
// by consecutive segments and padding.
constexpr float kPointsAlongLines = 1380.0f;
constexpr float kShortestTotalLength = 0.001f;

struct Edge
{
    int from;
    int to;
};

// The points spread along the segments, with an edge between neighbours on the same segment.
struct Samples
{
    std::vector<Vec3> points;
    std::vector<Edge> edges;
};

float lengthOf(const Segment& s)
{
    const float dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, dz = s.b.z - s.a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Samples spreadAlongSegments(const WireModel& model)
{
    float total = 0.0f;
    for (const auto& s : model)
        total += lengthOf(s);
    const float perUnit = kPointsAlongLines / std::max(total, kShortestTotalLength);

    Samples samples;
    samples.points.reserve(kParticleCount + model.size() * 2);
    for (const auto& s : model)
    {
        // Both ends always, so even a segment far shorter than the spacing stays visible.
        const int n = std::max(1, static_cast<int>(std::lround(lengthOf(s) * perUnit)));
        for (int i = 0; i <= n; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            samples.points.push_back({ s.a.x + (s.b.x - s.a.x) * t, s.a.y + (s.b.y - s.a.y) * t,
                                       s.a.z + (s.b.z - s.a.z) * t });
            if (i > 0)
            {
                const int index = static_cast<int>(samples.points.size()) - 1;
                samples.edges.push_back({ index - 1, index });
            }
        }
    }
    return samples;
}

// Fills up to kParticleCount with copies of random points, the same copies every time.
void padWithCopies(std::vector<Vec3>& points)
{
    juce::Random random(11);
    while (points.size() < static_cast<size_t>(kParticleCount))
        points.push_back(points[static_cast<size_t>(random.nextInt(static_cast<int>(points.size())))]);
}

// A sweep around the vertical axis, bottom to top within each direction, so that neighbouring
// particles of two models sit in the same region and a morph moves each particle only a little.
std::vector<int> spiralOrder(const std::vector<Vec3>& points)
{
    std::vector<float> keys(points.size());
    std::transform(points.begin(), points.end(), keys.begin(),
                   [](const Vec3& p) { return 4.0f * std::atan2(p.z, p.x) + p.y; });

    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b)
                     { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
    return order;
}
} // namespace

ParticleModel sampleModel(const WireModel& model)
{
    auto samples = spreadAlongSegments(model);
    padWithCopies(samples.points);
    const auto order = spiralOrder(samples.points);
    const auto count = static_cast<long long>(samples.points.size());

    ParticleModel result { std::vector<Vec3>(kParticleCount), std::vector<int>(kParticleCount, -1) };
    std::vector<int> takenAs(samples.points.size(), -1);
    for (int j = 0; j < kParticleCount; ++j)
    {
        const auto source = order[static_cast<size_t>(j * count / kParticleCount)];
        result.points[static_cast<size_t>(j)] = samples.points[static_cast<size_t>(source)];
        takenAs[static_cast<size_t>(source)] = j;
    }

    for (const auto& edge : samples.edges)
    {
        const int from = takenAs[static_cast<size_t>(edge.from)];
        const int to = takenAs[static_cast<size_t>(edge.to)];
        if (from >= 0 && to >= 0)
            result.links[static_cast<size_t>(from)] = to;
    }
    return result;
}
