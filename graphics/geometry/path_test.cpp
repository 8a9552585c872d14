/*
 * Checks ZcPath and ZcPointFList: merging of equal points, chain order, growth limits, the
 * crossing rule, outline unions and the stored form. Most cases are built from axis-parallel
 * squares whose crossings can be worked out by hand. Allocation failures are forced through a test
 * hook, which has to be switched off again before the test goes on, as later appends need memory
 * too. Many expectations depend on the chain order, where the newest sub-path comes directly after
 * the head.
 */
#include "graphics/geometry/path.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "framework/objects/new_guarded_testhooks.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

// Starts a sub-path, or fills the head of an empty path. The corners run (x, y), (x + side, y), (x
// + side, y + side), (x, y + side), so entry 2 is the far corner that the union tests look at. The
// closing edge is implied.
void Square(ZcPath& p, float x, float y, float side) {
    EXPECT_EQ(p.AddPointChained(ZcPathPoint({x, y})), ZC_OK);
    EXPECT_EQ(p.AddPoint(ZcPathPoint({x + side, y})), ZC_OK);
    EXPECT_EQ(p.AddPoint(ZcPathPoint({x + side, y + side})), ZC_OK);
    EXPECT_EQ(p.AddPoint(ZcPathPoint({x, y + side})), ZC_OK);
}

// The comparison is exact, which works here because the crossings of these squares are whole
// numbers.
bool Holds(const ZcPath& p, ZcPointF q) {
    return p.IndexOf(q) >= 0;
}

TEST(Path, AddPointMergesEqualPoints) {
    ZcPath path;
    EXPECT_EQ(path.AddPoint(ZcPathPoint({1, 1}, 0)), ZC_OK);
    // The second point is not stored, but its keep flag is added to the first, which had none.
    EXPECT_EQ(path.AddPoint(ZcPathPoint({1, 1}, 1)), ZC_OK);
    ASSERT_EQ(path.Count(), 1u);
    EXPECT_EQ(path[0].flags & ZcPathPoint::kKeep, 1);
    // A point list does not merge: equal neighbours stay two points.
    ZcPointFList list;
    EXPECT_EQ(list.Append({1, 1}), ZC_OK);
    EXPECT_EQ(list.Append({1, 1}), ZC_OK);
    EXPECT_EQ(list.Count(), 2u);
}

TEST(Path, ChainedBlocksFollowTheHead) {
    ZcPath path;
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({1, 0})), ZC_OK);  // A
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({2, 0})), ZC_OK);  // B
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({3, 0})), ZC_OK);  // C
    EXPECT_EQ(path.AddPoint(ZcPathPoint({3, 1})), ZC_OK);         // goes to the newest, C
    // Each new sub-path is linked right behind the head, so the chain reads A, C, B.
    ASSERT_EQ(path.CountBlocks(), 3);
    EXPECT_EQ(path[0].x, 1);
    EXPECT_EQ((*path.Next())[0].x, 3);
    EXPECT_EQ(path.Next()->Count(), 2u);
    EXPECT_EQ((*path.Next()->Next())[0].x, 2);
    // Bounds follow each sub-path's own entries.
    EXPECT_EQ(path.Next()->Bounds().p2.y, 1);
}

TEST(Path, AppendingOtherPathsAndLists) {
    ZcPath src;
    Square(src, 0, 0, 10);
    ZcPath dst;
    EXPECT_EQ(dst.AddPoint(ZcPathPoint({99, 99})), ZC_OK);
    // Starts a new sub-path and walks src backward. The attribute words go to that sub-path, and
    // the head keeps its zeros.
    ASSERT_EQ(dst.AppendPath(src, 1, 0, 7, 8, 9), ZC_OK);
    ASSERT_EQ(dst.CountBlocks(), 2);
    const ZcPath& got = *dst.Next();
    EXPECT_EQ(got.Count(), 4u);
    EXPECT_EQ(got[0].y, 10);  // backward: the last entry first
    EXPECT_EQ(got.Attribute(0), 7u);
    EXPECT_EQ(got.Attribute(2), 9u);
    EXPECT_EQ(dst.Attribute(0), 0u);

    ZcPointFList a, b;
    EXPECT_EQ(a.Append({1, 1}), ZC_OK);
    EXPECT_EQ(a.Append({2, 2}), ZC_OK);
    EXPECT_EQ(b.Append({0, 0}), ZC_OK);
    // Appended backward to the same block, a gives 0, 2, 1, so b[1].x is 2.
    ASSERT_EQ(b.AppendList(a, 0, 0), ZC_OK);
    EXPECT_EQ(b.Count(), 3u);
    EXPECT_EQ(b[1].x, 2);
    ASSERT_EQ(b.AppendList(a, 1, 1), ZC_OK);
    EXPECT_EQ(b.CountBlocks(), 2);
    EXPECT_EQ(b.Next()->Count(), 2u);
}

TEST(Path, BlockGrowthAndLimits) {
    ZcPointFList list;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.Append({float(i), 0}), ZC_OK);
    EXPECT_FALSE(list.UsesHeap());
    // Four points fit in the object itself; the fifth moves the block to the heap.
    EXPECT_EQ(list.Append({4, 0}), ZC_OK);
    EXPECT_TRUE(list.UsesHeap());
    EXPECT_EQ(list.Capacity(), 36u);
    // A point list's block grows past the old 64 KiB bound (the handles of a 10 000-bar series).
    while (list.Count() < 20000) ASSERT_EQ(list.Append({float(list.Count()), 2}), ZC_OK);
    EXPECT_EQ(list[19999].x, 19999);
    // Growth stays below doubling: 20000 points must not take room for 40000.
    EXPECT_LT(list.Capacity(), 40000u);
    // A growth that cannot be allocated answers 1100 and keeps every point.
    while (list.Count() < list.Capacity()) ASSERT_EQ(list.Append({1, 2}), ZC_OK);
    // The block is exactly full here, so the next append has to allocate and meets the forced
    // failure.
    const uint32_t full = list.Count();
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(list.Append({1, 2}), ZC_E_NOMEMORY);
    zc::testing::FailGuardedAllocation(0);
    EXPECT_EQ(list.Count(), full);
    EXPECT_EQ(list[19999].x, 19999);
    ASSERT_EQ(list.Append({1, 2}), ZC_OK);

    ZcPath path;
    // Append does not merge, so every call adds an entry until the limit of 4676. The one after it
    // is refused and the count stays.
    for (uint32_t i = 0; i < ZcPath::kMaxEntries; ++i)
        ASSERT_EQ(path.Append(ZcPathPoint({float(i), 0})), ZC_OK);
    EXPECT_EQ(path.Append(ZcPathPoint({-1, 0})), ZC_E_NOMEMORY);
    EXPECT_EQ(path.Count(), 4676u);
}

TEST(Path, InsertAtMergesWithNeighbours) {
    ZcPath path;
    Square(path, 0, 0, 10);
    // The entry found at index 1 takes over the new keep bit, here 0, rather than combining the
    // two.
    EXPECT_EQ(path.InsertAt(ZcPathPoint({10, 0}, 0), 2), ZC_OK);  // equal to the entry before the index
    EXPECT_EQ(path.Count(), 4u);
    EXPECT_EQ(path[1].flags & ZcPathPoint::kKeep, 0);
    // Neither neighbour, (0, 0) or (10, 0), is equal, so this is a true insertion and (10, 0)
    // moves from index 1 to 2.
    EXPECT_EQ(path.InsertAt(ZcPathPoint({5, 0}), 1), ZC_OK);
    ASSERT_EQ(path.Count(), 5u);
    EXPECT_EQ(path[1].x, 5);
    EXPECT_EQ(path[2].x, 10);
    // An equal last entry is not lost by the move.
    ZcPath dup;
    for (ZcPointF p : {ZcPointF{0, 0}, ZcPointF{7, 7}, ZcPointF{1, 0}, ZcPointF{7, 7}})
        EXPECT_EQ(dup.Append(ZcPathPoint(p)), ZC_OK);
    // Entry 3 is already (7, 7), so the insertion merges with it and the count stays 4.
    EXPECT_EQ(dup.InsertAt(ZcPathPoint({7, 7}), 3), ZC_OK);
    EXPECT_EQ(dup.Count(), 4u);
    // The old last entry (7, 7) has to arrive at index 4 once the tail has moved up by one.
    EXPECT_EQ(dup.InsertAt(ZcPathPoint({3, 3}), 2), ZC_OK);
    ASSERT_EQ(dup.Count(), 5u);
    EXPECT_EQ(dup[4].x, 7);
}

TEST(Path, CrossingRuleAtVertices) {
    // Ray through a local minimum: two crossings; through a monotone vertex: one.
    const ZcPointF p{0, 0};
    // Both edges that meet in the low vertex (5, 0) answer -1, and -1 ^ -1 is 0, so a ray that
    // only touches the vertex leaves the count even.
    EXPECT_EQ(
        ZcCrossesRay(p, {4, 5}, {5, 0}, {6, 5}, {7, 9}) ^ ZcCrossesRay(p, {3, 6}, {4, 5}, {5, 0}, {6, 5}), 0);
    ZcPointFList diamond;  // vertex (5, 0) is a local minimum
    for (ZcPointF q : {ZcPointF{5, 0}, ZcPointF{10, 5}, ZcPointF{5, 10}, ZcPointF{0, 5}})
        EXPECT_EQ(diamond.Append(q), ZC_OK);
    EXPECT_EQ(diamond.ContainsPoint({0, 0}, 1), 0);
    EXPECT_EQ(diamond.ContainsPoint({5, 5}, 1), -1);
    // The ray at y = 5 runs through the vertex (10, 5), where the outline goes on upward. It
    // counts once, for the edge below, so the point is inside.
    EXPECT_EQ(diamond.ContainsPoint({1, 5}, 1), -1);
    // From here the ray passes both (0, 5) and (10, 5). Each counts once and the two cancel.
    EXPECT_EQ(diamond.ContainsPoint({-1, 5}, 1), 0);
}

TEST(Path, SegmentIntersection) {
    ZcPointF x{99, 99};
    EXPECT_EQ(ZcIntersectLines(ZcRectF({0, 0}, {10, 0}), ZcRectF({0, 1}, {10, 1}), &x, 0), 0);
    // Parallel lines have a zero determinant, and the output point is not written.
    EXPECT_EQ(x.x, 99);
    const ZcRectF a({0, 0}, {10, 10}), b({0, 10}, {4, 6});  // lines cross at (5, 5), beyond b
    // b covers y from 6 to 10, so the crossing at y = 5 is off the segment, though still on its
    // line.
    EXPECT_EQ(ZcIntersectLines(a, b, &x, 1), 0);
    EXPECT_EQ(ZcIntersectLines(a, b, &x, 0), 1);
    EXPECT_FLOAT_EQ(x.x, 5);
    EXPECT_FLOAT_EQ(x.y, 5);
}

TEST(PathUnion, Cases) {
    {  // corner overlap: six corners and two crossing points
        ZcPath a, b;
        Square(a, 0, 0, 10);
        Square(b, 5, 5, 10);
        // The outlines cross at (10, 5) and (5, 10). The walk starts at (0, 0), changes to b at
        // the first crossing and back to a at the second: 3 + 3 corners + 2 crossings = 8 entries.
        ASSERT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
        EXPECT_EQ(a.Count(), 8u);
        EXPECT_EQ(b.Count(), 0u);
        for (ZcPointF q :
             {ZcPointF{0, 0}, ZcPointF{10, 5}, ZcPointF{15, 15}, ZcPointF{5, 10}, ZcPointF{0, 10}})
            EXPECT_TRUE(Holds(a, q)) << q.x << "," << q.y;
        // The corner of each square that lies inside the other is not on the outer boundary.
        EXPECT_FALSE(Holds(a, {10, 10}));
        EXPECT_FALSE(Holds(a, {5, 5}));
    }
    {  // nested, either way round
        ZcPath a, b;
        Square(a, 0, 0, 10);
        Square(b, 2, 2, 3);
        // Without crossings one point decides: b[0] is inside a, so a stays as it is and b is
        // emptied.
        ASSERT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
        EXPECT_EQ(a.Count(), 4u);
        EXPECT_EQ(a[2].x, 10);
        EXPECT_EQ(b.Count(), 0u);
        ZcPath c, d;
        Square(c, 2, 2, 3);
        Square(d, 0, 0, 10);
        // The other way round, c takes over d's outline, so its far corner moves from 5 to 10.
        ASSERT_EQ(ZcPathUnion(c, d, 0), ZC_OK);
        EXPECT_EQ(c[2].x, 10);
        EXPECT_EQ(d.Count(), 0u);
    }
    {  // disjoint
        ZcPath a, b;
        Square(a, 0, 0, 10);
        Square(b, 20, 0, 10);
        // Neither outline holds a point of the other, so both stay, and b must not be emptied.
        ASSERT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
        EXPECT_EQ(a.Count(), 4u);
        EXPECT_EQ(b.Count(), 4u);
    }
    {  // identical: no start point, b emptied
        ZcPath a, b;
        Square(a, 0, 0, 10);
        Square(b, 0, 0, 10);
        // All four corners are crossings, so neither outline offers an entry to start the walk
        // from, and a is kept unchanged.
        ASSERT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
        EXPECT_EQ(a.Count(), 4u);
        EXPECT_EQ(b.Count(), 0u);
    }
    {  // empty outlines take no part
        ZcPath a, b;
        Square(b, 0, 0, 10);
        // The empty a takes b's outline and b is emptied, so the second call finds nothing to add
        // and still succeeds.
        ASSERT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
        EXPECT_EQ(a.Count(), 4u);
        EXPECT_EQ(ZcPathUnion(a, b, 0), ZC_OK);
    }
}

TEST(PathUnion, MergeOverlappingSubPaths) {
    ZcPath path;
    Square(path, 0, 0, 10);
    Square(path, 5, 5, 10);
    Square(path, 40, 40, 5);
    Square(path, 12, 12, 5);
    // The square at 12 does not touch the head's 0 to 10 at first. Once the one at 5 is absorbed
    // the head reaches 15, so the chain must be scanned again for it to merge. Only the square at
    // 40 stays apart.
    ASSERT_EQ(path.MergeOverlapping(-1), ZC_OK);
    EXPECT_EQ(path.CountBlocks(), 2);
    int32_t inside = 0;
    // (14, 14) lies in two of the original squares. It must now be inside just one sub-path, which
    // a merge that left both in the chain would not give.
    for (const ZcPath* s = &path; s; s = s->Next()) inside += s->ContainsPoint({14, 14}, 1) ? 1 : 0;
    EXPECT_EQ(inside, 1);
}

// Every sub-path's entries (x, y, flags), in chain order.
std::vector<std::vector<std::tuple<float, float, int>>> Entries(const ZcPath& p) {
    std::vector<std::vector<std::tuple<float, float, int>>> out;
    for (const ZcPath* s = &p; s; s = s->Next()) {
        // An empty sub-path still gets its own empty list, so a comparison also notices a change
        // in the number of sub-paths.
        out.emplace_back();
        for (uint32_t i = 0; i < s->Count(); ++i)
            out.back().emplace_back((*s)[i].x, (*s)[i].y, (*s)[i].flags);
    }
    return out;
}

void Outline(ZcPath& p, std::initializer_list<ZcPointF> points) {
    // The address tells the first point from the rest: it starts the sub-path, even if a later
    // point has the same coordinates.
    for (const ZcPointF& q : points)
        EXPECT_EQ(&q == points.begin() ? p.AddPointChained(ZcPathPoint(q)) : p.AddPoint(ZcPathPoint(q)),
                  ZC_OK);
}

TEST(PathUnion, NearlyCollinearOutlinesSettle) {
    // Nearly parallel edges cross at a slightly different point each time they are intersected again;
    // such crossings are one, so the merge ends instead of filling the path.
    ZcPath path;
    // Hex literals give the floats bit for bit. The y values are so small that the edges are
    // nearly parallel to the x axis.
    Outline(path, {{0x1.d83c94p-64f, 0}, {10, 0x1.4b06d8p-128f}, {0, 0}, {10, 0x1.4b06d8p-128f}});
    Outline(path, {{0, 0}, {2, 0x1.74p-142f}, {0, 0}});
    ASSERT_EQ(path.MergeOverlapping(-1), ZC_OK);
    EXPECT_EQ(path.CountBlocks(), 1);
    // The two outlines have 4 + 3 entries, and the union may not hold more than both together.
    EXPECT_LE(path.Count(), 7u);
}

TEST(PathUnion, AFailedMergeLeavesThePathAsItWas) {
    // Fails each allocation of the merge in turn: every failure leaves each sub-path as it was.
    bool finished = false;
    // nth moves the failure one allocation further each round, until a merge needs fewer than nth
    // and succeeds. The bound of 64 ends the loop if that never happens, and the check after it
    // then fails.
    for (int32_t nth = 1; !finished && nth < 64; ++nth) {
        ZcPath path;
        Square(path, 0, 0, 10);
        Square(path, 5, 5, 10);
        Square(path, 12, 12, 5);
        Square(path, 40, 40, 5);
        const auto before = Entries(path);
        zc::testing::FailGuardedAllocation(nth);
        const int32_t status = path.MergeOverlapping(-1);
        // Switched off before the checks, because Entries allocates as well.
        zc::testing::FailGuardedAllocation(0);
        if (status == ZC_OK) {
            finished = true;
            EXPECT_EQ(path.CountBlocks(), 2);
        } else {
            EXPECT_EQ(status, ZC_E_NOMEMORY) << nth;
            // A merge that fails after its first absorption has to link the absorbed sub-path back
            // into its old place, so chain order, coordinates and flags are all compared.
            EXPECT_EQ(Entries(path), before) << nth;
        }
    }
    EXPECT_TRUE(finished);
}

TEST(Path, StoredFormRoundTrip) {
    ZcPath path;
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({1, 2}, 0)), ZC_OK);
    EXPECT_EQ(path.AddPoint(ZcPathPoint({3, 4})), ZC_OK);
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({5, 6})), ZC_OK);
    EXPECT_EQ(path.AddPointChained(ZcPathPoint({7, 8})), ZC_OK);
    zc_test::WriteArchive w;
    path.Write(w.ar);
    const std::vector<uint8_t> bytes = w.Bytes();
    // Version and block count take 4 bytes, the three block counts 2 each, and the four entries 10
    // each for flags, x and y: 50 in all.
    ASSERT_EQ(bytes.size(), 4u + 3 * 2 + 4 * 10);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 16),
              zc_test::ParseHex("01 00 03 00  02 00  00 00  00 00 80 3f  00 00 00 40"));
    zc_test::ReadArchive rd(bytes);
    ZcPath back;
    back.Read(rd.ar);
    ASSERT_EQ(rd.ar.GetResult(), ZC_OK);
    ASSERT_EQ(back.CountBlocks(), 3);
    EXPECT_EQ(back[1].y, 4);
    EXPECT_EQ(back[0].flags, 0);
    // The blocks after the first come back in reverse order.
    EXPECT_EQ((*back.Next())[0].x, 5);

    ZcPointFList list(path);
    // Building a list from a path chains the blocks in the same way, so they are reversed here
    // too.
    EXPECT_EQ(list.CountBlocks(), 3);
    EXPECT_EQ(list.Next()->Points()[0].x, 5);

    // Only version 1 is known, so version 2 is refused as newer.
    zc_test::ReadArchive newer(zc_test::ParseHex("02 00 01 00"));
    EXPECT_EQ(back.Read(newer.ar), ZC_E_NEWERSCHEMA);
    // The largest stored block loads whole; a block beyond the 16-bit count is refused when written,
    // not cut.
    std::vector<uint8_t> big = zc_test::ParseHex("01 00 01 00 ff ff");
    // The added bytes are zero, so all 65535 points are equal. They still count one by one, as a
    // list does not merge.
    big.resize(big.size() + 0xffff * 8);
    zc_test::ReadArchive full(big);
    ZcPointFList l2;
    ASSERT_EQ(l2.Read(full.ar), ZC_OK);
    EXPECT_EQ(l2.Count(), 0xffffu);
    zc_test::WriteArchive fits;
    EXPECT_EQ(l2.Write(fits.ar), ZC_OK);
    // One more point makes 65536, which no longer fits the 16-bit count.
    ASSERT_EQ(l2.Append({1, 1}), ZC_OK);
    zc_test::WriteArchive over;
    EXPECT_EQ(l2.Write(over.ar), ZC_E_RANGE);
}

}  // namespace
