#include "stage/ParticleModel.h"
#include "stage/PlaceModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
struct NamedModel
{
    std::string name;
    WireModel wire;
    ParticleModel sampled;
};

// The studio and the hundred places, sampled once for the whole suite.
const std::vector<NamedModel>& everyModel()
{
    static const auto models = []
    {
        std::vector<NamedModel> all;
        auto wire = buildStudioModel();
        all.push_back({ "studio", wire, sampleModel(wire) });
        for (int i = 0; i < 100; ++i)
        {
            wire = buildPlaceModel(i);
            all.push_back({ "place " + std::to_string(i), wire, sampleModel(wire) });
        }
        return all;
    }();
    return models;
}

double distance(const Vec3& a, const Vec3& b)
{
    return std::hypot(double(b.x - a.x), double(b.y - a.y), double(b.z - a.z));
}

double lengthOf(const Segment& s)
{
    return distance(s.a, s.b);
}

// How far p lies from the line through s, and where along it (0 at a, 1 at b).
struct OnSegment
{
    double offLine;
    double along;
};

OnSegment locate(const Vec3& p, const Segment& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, dz = s.b.z - s.a.z;
    const double squared = dx * dx + dy * dy + dz * dz;
    const double t = squared > 0.0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy + (p.z - s.a.z) * dz) / squared : 0.0;
    const Vec3 nearest { float(s.a.x + dx * t), float(s.a.y + dy * t), float(s.a.z + dz * t) };
    return { distance(p, nearest), t };
}

// The number of points each segment is cut into, as the sampling's spacing gives it.
std::vector<long> piecesPerSegment(const WireModel& wire)
{
    double total = 0.0;
    for (const auto& s : wire)
        total += lengthOf(s);
    std::vector<long> pieces;
    for (const auto& s : wire)
        pieces.push_back(std::max(1L, std::lround(lengthOf(s) * 1380.0 / std::max(total, 0.001))));
    return pieces;
}

float spiralKey(const Vec3& p)
{
    return 4.0f * std::atan2(p.z, p.x) + p.y;
}

int linkCount(const ParticleModel& model)
{
    return int(std::count_if(model.links.begin(), model.links.end(), [](int k) { return k >= 0; }));
}

TEST(ParticleModel, EveryModelHas1500PointsAndLinksInSpiralOrderAndSamplesTheSameTwice)
{
    for (const auto& model : everyModel())
    {
        SCOPED_TRACE(model.name);
        ASSERT_EQ(model.sampled.points.size(), 1500u);
        ASSERT_EQ(model.sampled.links.size(), 1500u);

        for (size_t j = 1; j < 1500; ++j)
            ASSERT_LE(spiralKey(model.sampled.points[j - 1]), spiralKey(model.sampled.points[j])) << j;

        const auto again = sampleModel(model.wire);
        EXPECT_EQ(std::memcmp(again.points.data(), model.sampled.points.data(), 1500 * sizeof(Vec3)), 0);
        EXPECT_EQ(again.links, model.sampled.links);
    }
}

// A link must join two neighbouring samples of one segment: both points on it, one spacing apart.
TEST(ParticleModel, LinksOnlyJoinNeighboursOnOneSegment)
{
    for (const auto& model : everyModel())
    {
        SCOPED_TRACE(model.name);
        const auto pieces = piecesPerSegment(model.wire);
        const auto& points = model.sampled.points;
        for (size_t j = 0; j < 1500; ++j)
        {
            const int k = model.sampled.links[j];
            if (k < 0)
                continue;
            ASSERT_LT(k, 1500);
            bool onOneSegment = false;
            for (size_t s = 0; s < model.wire.size() && ! onOneSegment; ++s)
            {
                const auto from = locate(points[j], model.wire[s]);
                const auto to = locate(points[size_t(k)], model.wire[s]);
                const double spacing = lengthOf(model.wire[s]) / double(pieces[s]);
                onOneSegment = from.offLine < 1e-4 && to.offLine < 1e-4 && from.along > -1e-4 && to.along < 1 + 1e-4
                               && std::abs(distance(points[j], points[size_t(k)]) - spacing) < 1e-4
                               && to.along >= from.along;
            }
            ASSERT_TRUE(onOneSegment) << "link " << j << " -> " << k;
        }
    }
}

// The studio's 133 lines are cut into 1380 pieces, which with both ends of every line makes 1513
// samples (worked out by hand from the lines' lengths): more than 1500, so nothing is padded and
// the 13 samples left out can break at most 26 of the 1380 links.
TEST(ParticleModel, StudioIsCutBySegmentLengthWithoutPadding)
{
    const auto& studio = everyModel().front();
    const auto pieces = piecesPerSegment(studio.wire);
    long edges = 0;
    for (const long n : pieces)
        edges += n;

    EXPECT_EQ(studio.wire.size(), 133u);
    EXPECT_EQ(edges, 1380);
    EXPECT_EQ(edges + long(studio.wire.size()), 1513);
    EXPECT_GE(linkCount(studio.sampled), 1380 - 26);
    EXPECT_LE(linkCount(studio.sampled), 1380);
}

TEST(ParticleModel, DegenerateAndCrowdedModels)
{
    struct Case
    {
        const char* name;
        WireModel wire;
        int links;
    };

    // 1200 tiny segments give 2400 samples, two per segment and neighbours in the sweep; of every 8
    // the output takes 0, 1, 3, 4 and 6, so only one segment in four keeps its link.
    WireModel crowded;
    for (int i = 0; i < 1200; ++i)
        crowded.push_back({ { float(i) * 0.001f, 0.0f, 1.0f }, { float(i) * 0.001f, 0.0001f, 1.0f } });

    const std::vector<Case> cases {
        { "a zero-length segment still gives both ends and one link", { { { 0.5f, 0.2f, 0.1f }, { 0.5f, 0.2f, 0.1f } } }, 1 },
        { "one long segment is cut into 1380 pieces", { { { -1.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } } }, 1380 },
        { "a crowded model keeps only links whose ends were both taken", crowded, 300 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto sampled = sampleModel(c.wire);
        ASSERT_EQ(sampled.points.size(), 1500u);
        ASSERT_EQ(sampled.links.size(), 1500u);
        for (const auto& p : sampled.points)
        {
            bool onAny = false;
            for (const auto& s : c.wire)
                onAny = onAny || locate(p, s).offLine < 1e-5;
            ASSERT_TRUE(onAny);
        }
        EXPECT_EQ(linkCount(sampled), c.links);
    }
}
} // namespace
