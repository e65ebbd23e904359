#include "lookup/PhoneTable.h"
#include "base/Exceptions.h"
#include "base/Stream.h"
#include "platform/core/Resources.h"
#include "tests/TestText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace quenlo {
namespace {

using test::G;
using test::U;

// The bytes of a phone table, written field by field as the generator lays them out.
struct TableBytes {
    std::uint32_t first = 1300000, segments = 600, records = 2;
    std::vector<std::uint32_t> blockRuns{0, 3, 4, 6};
    std::vector<std::uint8_t> runStarts{0, 10, 200, 0, 0, 87};
    std::vector<std::uint16_t> runRecords{1, 0, 2, 2, 0, 1};
    std::string text = G("010\t北京\t北京\t移动\n0755\t广东\t深圳\t联通\n");

    std::string Bytes() const {
        std::string bytes;
        const auto append = [&](const void* data, std::size_t size) {
            bytes.append(static_cast<const char*>(data), size);
        };
        for (const std::uint32_t field :
             {first, segments, records, static_cast<std::uint32_t>(runStarts.size()),
              static_cast<std::uint32_t>(text.size())})
            append(&field, 4);
        append(blockRuns.data(), blockRuns.size() * 4);
        append(runStarts.data(), runStarts.size());
        append(runRecords.data(), runRecords.size() * 2);
        append(text.data(), text.size());
        return bytes;
    }
};

std::string CityOf(const PhoneTable& table, std::int32_t segment) {
    const std::optional<PhoneRecord> record = table.Find(segment);
    return record ? U(record->City) : "-";
}

// Three blocks of 256, 256 and 88 segments: runs at 0, 10 and 200 in the first, one run in the
// second, runs at 0 and 87 in the last.
TEST(PhoneTable, FindsTheRunOfEverySegment) {
    const PhoneTable table(std::make_unique<TMemoryStream>(TableBytes().Bytes()));
    const std::pair<std::int32_t, const char*> expected[] = {
        {1299999, "-"},    {1300000, "北京"}, {1300009, "北京"}, {1300010, "-"},    {1300199, "-"},
        {1300200, "深圳"}, {1300255, "深圳"}, {1300256, "深圳"}, {1300511, "深圳"}, {1300512, "-"},
        {1300598, "-"},    {1300599, "北京"}, {1300600, "-"},    {-1, "-"}};
    for (const auto& [segment, city] : expected)
        EXPECT_EQ(CityOf(table, segment), city) << segment;
    const std::optional<PhoneRecord> record = table.Find(1300200);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AreaCode, "0755");
    EXPECT_EQ(U(record->Province), "广东");
    EXPECT_EQ(U(record->Carrier), "联通");
}

struct DamageCase {
    const char* name;
    void (*damage)(TableBytes&);
    std::size_t cut = 0; // bytes cut from the end
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

const DamageCase kDamageCases[] = {
    {"CutShort", [](TableBytes&) {}, 1},
    {"HugeSegmentCountIsRefusedBeforeReading", [](TableBytes& t) { t.segments = 0xFFFFFFFF; }},
    {"SegmentsBeyond1999999", [](TableBytes& t) { t.first = 1999990; }},
    {"EmptyBlock", [](TableBytes& t) { t.blockRuns[1] = 4; }},
    {"BlockBeyondTheRuns", [](TableBytes& t) { t.blockRuns[2] = 7; }},
    {"RecordWithThreeFields", [](TableBytes& t) { t.text = "010\ta\tb\n0755\tc\td\te\n"; }},
    {"RecordWithFiveFields", [](TableBytes& t) { t.text = "010\ta\tb\tc\tx\n0755\tc\td\te\n"; }},
    {"FewerRecordsThanCounted", [](TableBytes& t) { t.text = "010\ta\tb\tc\n"; }},
    {"LastRecordWithoutLineEnd", [](TableBytes& t) { t.text.pop_back(); }},
};

class DamagedPhoneTable : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPhoneTable, RaisesReadError) {
    TableBytes table;
    GetParam().damage(table);
    std::string bytes = table.Bytes();
    bytes.resize(bytes.size() - GetParam().cut);
    EXPECT_THROW(PhoneTable(std::make_unique<TMemoryStream>(bytes)), EReadError);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPhoneTable, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs are read only where a lookup needs them: runs out of order or a record beyond the list
// give wrong or no answers, but never a read outside the table.
TEST(PhoneTable, RunsThatBreakTheLayoutAreReadSafely) {
    TableBytes bytes;
    bytes.runStarts = {0, 200, 10, 5, 0, 87};
    bytes.runRecords = {1, 0, 9, 2, 0, 1};
    const PhoneTable table(std::make_unique<TMemoryStream>(bytes.Bytes()));
    for (std::int32_t segment = 1300000; segment < 1300600; ++segment) {
        if (const std::optional<PhoneRecord> record = table.Find(segment)) {
            EXPECT_TRUE(record->AreaCode == "010" || record->AreaCode == "0755") << segment;
        }
    }
    EXPECT_FALSE(table.Find(1300210)) << "the run at 200 names record 9 of 2";
}

const PhoneTable& ShippedPhones() {
    static const PhoneTable table(OpenInfoResource("Phone"));
    return table;
}

// The figures of the 2025 segment list the table is made from.
TEST(ShippedPhoneTable, HoldsEverySegmentOfTheList) {
    const PhoneTable& table = ShippedPhones();
    EXPECT_EQ(table.FirstSegment(), 1300000);
    EXPECT_EQ(table.SegmentCount(), 700000);
    EXPECT_EQ(table.RecordCount(), 2240u);
    int known = 0;
    std::set<std::string> carriers;
    for (std::int32_t segment = 1300000; segment <= 1999999; ++segment)
        if (const std::optional<PhoneRecord> record = table.Find(segment)) {
            ++known;
            carriers.insert(U(record->Carrier));
        }
    EXPECT_EQ(known, 517258);
    EXPECT_EQ(carriers, (std::set<std::string>{"移动", "联通", "电信", "广电", "移动虚拟",
                                               "联通虚拟", "电信虚拟"}));
    const std::optional<PhoneRecord> first = table.Find(1300000);
    ASSERT_TRUE(first);
    EXPECT_EQ(U(first->AreaCode) + U(first->Province) + U(first->City) + U(first->Carrier),
              "0531山东省济南市联通");
}

} // namespace
} // namespace quenlo
