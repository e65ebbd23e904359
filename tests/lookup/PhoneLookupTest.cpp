#include "lookup/PhoneLookup.h"
#include "lookup/PhoneTables.h"
#include "tests/TestText.h"
#include "tests/lookup/ShippedPhoneTables.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

using test::G;
using test::U;

struct LookupCase {
    const char* name;
    const char* text; // UTF-8
    PhoneStatus status;
    PhoneType type;
    std::string key;
    // Found: each record as "province city area_code carrier note", parts that are there.
    // Otherwise: the message.
    std::vector<std::string> records;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr auto kFound = PhoneStatus::Found;
constexpr auto kNotFound = PhoneStatus::NotFound;

const LookupCase kLookupCases[] = {
    {"MobileOfficialNames",
     "13800138000",
     kFound,
     PhoneType::Mobile,
     "1380013",
     {"北京市 北京市 010 移动"}},
    {"MobileRenamedCity",
     "15571000000",
     kFound,
     PhoneType::Mobile,
     "1557100",
     {"湖北省 襄阳市 0710 联通"}},
    {"ResaleBlockOfChinaMobile",
     "17031234567",
     kFound,
     PhoneType::Mobile,
     "1703123",
     {"上海市 上海市 021 移动虚拟"}},
    {"ResaleBlockOfChinaUnicom",
     "17091234567",
     kFound,
     PhoneType::Mobile,
     "1709123",
     {"上海市 上海市 021 联通虚拟"}},
    {"UnknownSegment",
     "19900001234",
     kNotFound,
     PhoneType::Mobile,
     "1990000",
     {"未找到指定的手机号段"}},
    {"LandlineOneCity",
     "(0571)88888888",
     kFound,
     PhoneType::Landline,
     "0571",
     {"浙江省 杭州市 0571"}},
    {"LandlineSharedCode",
     "0851-28888888",
     kFound,
     PhoneType::Landline,
     "0851",
     {"贵州省 贵阳市 0851", "贵州省 遵义市 0851", "贵州省 安顺市 0851"}},
    {"LandlineOldCode",
     "0852-28888888",
     kFound,
     PhoneType::Landline,
     "0852",
     {"贵州省 遵义市 0852 现用区号0851"}},
    {"LandlineMunicipality",
     "010-62345678",
     kFound,
     PhoneType::Landline,
     "010",
     {"北京市 北京市 010"}},
    {"UnknownAreaCode",
     "0302 4567890",
     kNotFound,
     PhoneType::Landline,
     "0302",
     {"未找到指定的区号"}},
    {"LocalServiceHasItsCity",
     "0571-96345",
     kFound,
     PhoneType::Service,
     "0571",
     {"浙江省 杭州市 0571"}},
    {"SharedCostWithoutPlace", "4008108888", kFound, PhoneType::SharedCost, "4008108888", {""}},
    {"IotWithCarrier", "1440123456789", kFound, PhoneType::Iot, "1440123456789", {"移动"}},
    {"Invalid",
     "0200-1234567",
     PhoneStatus::Invalid,
     PhoneType::Invalid,
     "",
     {"不正确的固定电话：本地号码不能以0或1开头"}},
};

std::string Parts(const PhoneRecord& record) {
    std::string text;
    for (const std::string_view part :
         {record.Province, record.City, record.AreaCode, record.Carrier, record.Note})
        if (!part.empty())
            text += (text.empty() ? "" : " ") + U(part);
    return text;
}

class PhoneLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(PhoneLookup, AnswersFromTodaysTables) {
    const PhoneAnswer answer = LookUpPhone(G(GetParam().text), ShippedPhoneTables());
    EXPECT_EQ(answer.Status, GetParam().status);
    EXPECT_EQ(answer.Type, GetParam().type);
    EXPECT_EQ(answer.Key, GetParam().key);
    std::vector<std::string> records;
    for (const PhoneRecord& record : answer.Records())
        records.push_back(Parts(record));
    if (answer.Status != PhoneStatus::Found)
        records.push_back(U(answer.Message.Text()));
    EXPECT_EQ(records, GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhoneLookup, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhoneLookup, ExtensionIsKept) {
    const PhoneAnswer answer = LookUpPhone(G("021-66666666 转123"), ShippedPhoneTables());
    EXPECT_EQ(answer.Status, PhoneStatus::Found);
    EXPECT_EQ(answer.Extension, "123");
}

TEST(PhoneTables, NameTheirDataVersions) {
    EXPECT_EQ(ShippedPhoneTables().DataVersions(),
              (std::vector<std::string>{
                  "phone: 2025-02 (517,258 segments)",
                  "landline: 2025-02 (321 area codes), 2011 City table (15 older area codes)"}));
}

} // namespace
} // namespace quenlo
