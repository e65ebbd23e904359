#include "lookup/MobileSegmentTable.h"

#include "base/Exceptions.h"
#include "base/Stream.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

// Entry i holds (i % 997) + 1, written low byte first, in `size` bytes.
std::string CountingEntries(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; ++at) {
        const unsigned value = (at / 2) % 997 + 1;
        bytes[at] = static_cast<char>(at % 2 == 0 ? value & 0xFF : value >> 8);
    }
    return bytes;
}

TEST(MobileSegmentTable, ReadsLittleEndianEntries) {
    TMemoryStream stream(std::string("\x0A\x00\x07\x02\x00\x00", 6) + std::string(199994, '\0'));
    const MobileSegmentTable table(stream);
    EXPECT_EQ(table.Count(), 100000);
    EXPECT_EQ(table.Entry(0), 10);
    EXPECT_EQ(table.Entry(1), 519);
    EXPECT_EQ(table.AreaCodeOf(1300001), 519);
    EXPECT_EQ(table.AreaCodeOf(1300002), 0);
}

TEST(MobileSegmentTable, ShortResourceFillsWhatItHoldsThenFails) {
    TMemoryStream stream(CountingEntries(199998));
    MobileSegmentTable table;
    EXPECT_THROW(table.LoadFromStream(stream), EReadError);
    EXPECT_EQ(table.Count(), 100000);
    EXPECT_EQ(table.Entry(0), 1);
    EXPECT_EQ(table.Entry(99998), 99998 % 997 + 1);
    EXPECT_EQ(table.Entry(99999), 0);
}

TEST(MobileSegmentTable, LongResourceReadsOnlyTheEntries) {
    TMemoryStream exact(CountingEntries(200000));
    TMemoryStream longer(CountingEntries(200002));
    const MobileSegmentTable a(exact);
    const MobileSegmentTable b(longer);
    for (std::int32_t i : {0, 1, 50000, 99999})
        EXPECT_EQ(a.Entry(i), b.Entry(i));
    EXPECT_EQ(longer.Position(), 200000);
}

TEST(MobileSegmentTable, LoadedFromMemoryReadsFromTheStreamPosition) {
    TMemoryStream copied(CountingEntries(200000));
    const MobileSegmentTable expected(copied);
    auto kept = std::make_unique<TMemoryStream>("xy" + CountingEntries(200000));
    kept->Seek(2, TSeekOrigin::soBeginning);
    MobileSegmentTable table;
    table.LoadFromMemory(std::move(kept));
    ASSERT_EQ(table.Count(), 100000);
    for (std::int32_t i : {0, 1, 50000, 99999})
        EXPECT_EQ(table.Entry(i), expected.Entry(i)) << i;
}

TEST(MobileSegmentTable, ShortMemoryFillsWhatItHoldsThenFails) {
    MobileSegmentTable table;
    EXPECT_THROW(table.LoadFromMemory(std::make_unique<TMemoryStream>(CountingEntries(4))),
                 EReadError);
    EXPECT_EQ(table.Count(), 100000);
    EXPECT_EQ(table.Entry(1), 2);
    EXPECT_EQ(table.Entry(2), 0);
}

TEST(MobileSegmentTable, OutsideTheSegmentsThereIsNoAreaCode) {
    TMemoryStream stream(CountingEntries(200000));
    MobileSegmentTable table(stream);
    EXPECT_EQ(table.AreaCodeOf(1399999), 99999 % 997 + 1);
    EXPECT_EQ(table.AreaCodeOf(1299999), 0);
    EXPECT_EQ(table.AreaCodeOf(1400000), 0);
    EXPECT_THROW(table.Entry(100000), EListError);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.AreaCodeOf(1300000), 0);
}

} // namespace
} // namespace quenlo
