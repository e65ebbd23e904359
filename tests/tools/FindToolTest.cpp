#include "tests/tools/RunTool.h"

#include "platform/core/Resources.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quenlo {
namespace {

// A command line, standard input for --batch, and what it must write and return.
struct CommandCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

const CommandCase kCommandCases[] = {
    // list: the lines of the result list.
    {"ListCityKey", {"city", "10"}, "", "\n 匹配内容如下：\n\n 010 北京市\n", 0},
    {"ListMobileSegment",
     {"mobile", "1390000"},
     "",
     "\n 匹配内容如下：\n\n 0991 新疆维吾尔族自治区 乌鲁木齐市\n",
     0},
    {"ListSearch", {"city", "北京"}, "", "\n 查找“北京”，匹配内容如下：\n\n 010 北京市\n", 0},
    {"ListSearchWithoutRows", {"city", "10 "}, "", "\n 查找“10”，匹配内容如下：\n\n", 1},
    {"ListMessageLine", {"mobile"}, "", "\n 不正确的手机号前七位\n", 1},
    {"ListNoMode", {"none"}, "", "\n \n", 1},
    {"ModeIgnoresCase", {"CiTy", "10"}, "", "\n 匹配内容如下：\n\n 010 北京市\n", 0},
    {"ListPhoneMobile",
     {"phone", "13800138000"},
     "",
     "\n 匹配内容如下：\n\n 1380013 北京市 北京市 010 移动\n",
     0},
    {"ListPhoneLandline",
     {"phone", "0755-22345678"},
     "",
     "\n 匹配内容如下：\n\n 0755 广东省 深圳市\n",
     0},
    {"ListPhoneInvalid", {"phone", "123456"}, "", "\n 不正确的公益热线：应为5位，此号为6位\n", 1},
    {"ListUnsupportedText", {"city", "😀"}, "", "\n 输入内容含有无法查询的字符\n", 1},
    {"ListControlCharacterEscaped",
     {"city", "a\tb\x1b"
              "c"},
     "",
     "\n 查找“a\\tb\\x1bc”，匹配内容如下：\n\n",
     1},
    // Words after MODE are text, joined by single spaces, even when they start with "-".
    {"WordsJoined",
     {"--format=tsv", "phone", "138", "0013", "8000"},
     "",
     "138 0013 8000\tfound\t1380013\t北京市\t北京市\t010\t移动\tmobile\t\t\t\n",
     0},
    {"DashAfterModeIsText",
     {"--format=tsv", "city", "-10"},
     "",
     "-10\tinvalid\t\t\t\t不正确的城市区号\n",
     1},
    {"DoubleDashEndsOptions",
     {"--format=tsv", "--", "city", "--help"},
     "",
     "--help\tnotfound\t\t\t\t\n",
     1},
    // tsv and json: query, status, key, the mode's parts, message.
    {"TsvMobile",
     {"--format=tsv", "mobile", "1390000"},
     "",
     "1390000\tfound\t0991\t新疆维吾尔族自治区\t乌鲁木齐市\t\n",
     0},
    {"TsvCountry",
     {"--format", "tsv", "country", "0086"},
     "",
     "0086\tfound\t0086\t中华人民共和国\t\n",
     0},
    {"TsvPostCodeRowsOfOneKey",
     {"--format=tsv", "postcode", "324000"},
     "",
     "324000\tfound\t324000\t浙江\t衢州\t\n324000\tfound\t324000\t浙江\t衢县\t\n",
     0},
    {"TsvPostCodeFourParts",
     {"--format=tsv", "postcode", "518118"},
     "",
     "518118\tfound\t518118\t广东\t深圳 龙岗 坪山\t\n",
     0},
    {"TsvIdCardFallback",
     {"--format=tsv", "idcard", "110199"},
     "",
     "110199\tfound\t110100\t北京市\t市辖区\t\t\n",
     0},
    {"TsvIdCardNotFound",
     {"--format=tsv", "idcard", "999999"},
     "",
     "999999\tnotfound\t\t\t\t\t未到到指定的身份证前六位\n",
     1},
    {"TsvMobileNoRegion",
     {"--format=tsv", "mobile", "1380000"},
     "",
     "1380000\tnotfound\t\t\t\t未到到指定的手机号前七位\n",
     1},
    {"TsvSearchRowPerMatch",
     {"--format=tsv", "city", "齐齐哈尔"},
     "",
     "齐齐哈尔\tsearch\t0452\t黑龙江省\t齐齐哈尔市\t\n",
     0},
    {"TsvNoMode", {"--format=tsv", "none", "10"}, "", "10\tnotfound\t\t\n", 1},
    {"TsvBackslashAndTabEscaped",
     {"--format=tsv", "city", "a\\b\tc"},
     "",
     "a\\\\b\\tc\tnotfound\t\t\t\t\n",
     1},
    {"TsvPhoneNotFound",
     {"--format=tsv", "phone", "1990000"},
     "",
     "1990000\tnotfound\t\t\t\t\t\tmobile\t\t\t未找到指定的手机号段\n",
     1},
    {"TsvPhoneLandlineMunicipality",
     {"--format=tsv", "phone", "+86 10 6234 5678"},
     "",
     "+86 10 6234 5678\tfound\t010\t北京市\t北京市\t010\t\tlandline\t\t\t\n",
     0},
    {"TsvPhoneWrittenFormWithNoBreakSpaceAndExtension",
     {"--format=tsv", "phone", "电话：021\u00A066666666 转123"},
     "",
     "电话：021\u00A066666666 转123\tfound\t021\t上海市\t上海市\t021\t\tlandline\t123\t\t\n",
     0},
    {"TsvPhoneSharedAreaCodeOneRecordPerCity",
     {"--format=tsv", "phone", "0851-28888888"},
     "",
     "0851-28888888\tfound\t0851\t贵州省\t贵阳市\t0851\t\tlandline\t\t\t\n"
     "0851-28888888\tfound\t0851\t贵州省\t遵义市\t0851\t\tlandline\t\t\t\n"
     "0851-28888888\tfound\t0851\t贵州省\t安顺市\t0851\t\tlandline\t\t\t\n",
     0},
    {"TsvPhoneOtherKindWithCarrier",
     {"--format=tsv", "phone", "10086"},
     "",
     "10086\tfound\t10086\t\t\t\t移动\tservice\t\t\t\n",
     0},
    {"JsonCity",
     {"--format=json", "city", "10"},
     "",
     R"({"query":"10","status":"found","key":"010","province":"北京市","city":"","message":""})"
     "\n",
     0},
    {"JsonPhone",
     {"--format=JSON", "phone", "+86 186-0000-0000"},
     "",
     R"({"query":"+86 186-0000-0000","status":"found","key":"1860000","province":"北京市",)"
     R"("city":"北京市","area_code":"010","carrier":"联通","type":"mobile","extension":"",)"
     R"("note":"","message":""})"
     "\n",
     0},
    {"JsonInvalidWithReason",
     {"--format=json", "phone", "abc"},
     "",
     R"({"query":"abc","status":"invalid","key":"","province":"","city":"","area_code":"",)"
     R"("carrier":"","type":"","extension":"","note":"","message":"不正确的电话号码：不能含“a”"})"
     "\n",
     1},
    {"JsonEscapesQuoteAndControl",
     {"--format=json", "none", "\"\x01"},
     "",
     R"({"query":"\"\u0001","status":"notfound","key":"","message":""})"
     "\n",
     1},
    {"JsonUnsupportedText",
     {"--format=json", "country", "😀"},
     "",
     R"({"query":"😀","status":"invalid","key":"","country":"","message":"输入内容含有无法查询的字符"})"
     "\n",
     1},
    // --batch: one query per line, CR LF or LF, records in order.
    {"BatchAllFound",
     {"--batch", "city"},
     "10\r\n20\n",
     "10\tfound\t010\t北京市\t\t\n20\tfound\t020\t广东省\t广州市\t\n",
     0},
    {"BatchAnyNotFoundIsOne",
     {"--batch", "phone"},
     "13800138000\n1990000",
     "13800138000\tfound\t1380013\t北京市\t北京市\t010\t移动\tmobile\t\t\t\n"
     "1990000\tnotfound\t\t\t\t\t\tmobile\t\t\t未找到指定的手机号段\n",
     1},
    {"BatchByteOrderMarkSkipped",
     {"--batch", "--format=json", "country"},
     "\xEF\xBB\xBF"
     "86\n",
     R"({"query":"86","status":"found","key":"0086","country":"中华人民共和国","message":""})"
     "\n",
     0},
    // id and region, on a fixed today; the numbers are made up, their check characters computed.
    {"ListIdValid",
     {"--on=2025-06-15", "id", "110105199001010010"},
     "",
     "\n 匹配内容如下：\n\n 110105199001010010 1990-01-01 男 35岁 110105 北京市 朝阳区（1981-）\n",
     0},
    {"TsvIdHistoricalBornAfter",
     {"--format=tsv", "--on=2025-06-15", "id", "342401200103150023"},
     "",
     "342401200103150023\tvalid\t342401200103150023\t2001-03-15\t女\t24\t342401\t安徽省\t"
     "六安地区\t六安市\thistorical\t1981-1999\t341502 安徽省 六安市 金安区;341503 安徽省 六安市 "
     "裕安区\t\t出生年份不在地区代码使用的年份内\n",
     0},
    {"TsvIdOldFifteenUpgraded",
     {"--format=tsv", "--on=2025-06-15", "id", "110105 900101 001"},
     "",
     "110105 900101 001\tvalid\t110105199001010010\t1990-01-01\t男\t35\t110105\t北京市\t\t"
     "朝阳区\tcurrent\t1981-\t\t\t\n",
     0},
    {"TsvIdChecksum",
     {"--format=tsv", "--on=2025-06-15", "id", "11010519900101001x"},
     "",
     "11010519900101001x\tinvalid\t11010519900101001X\t1990-01-01\t男\t35\t110105\t北京市\t"
     "\t朝阳区\tcurrent\t1981-\t\tchecksum\t不正确的身份证号：校验码不对\n",
     1},
    {"TsvIdLength",
     {"--format=tsv", "--on=2025-06-15", "id", "1101051990"},
     "",
     "1101051990\tinvalid\t\t\t\t\t\t\t\t\t\t\t\tlength\t不正确的身份证号：应为18位或15位\n",
     1},
    {"JsonIdUnknownCodeInAKnownPrefecture",
     {"--format=json", "--on=2025-06-15", "id", "321119199001010019"},
     "",
     R"({"query":"321119199001010019","status":"valid","key":"321119199001010019",)"
     R"("birth_date":"1990-01-01","sex":"男","age":"35","region_code":"321119","province":"",)"
     R"("prefecture":"","county":"","region_status":"unknown","region_years":"",)"
     R"("today":"321100 江苏省 镇江市","reason":"",)"
     R"("message":"地区代码不在1981年以来的任何一版区划代码中"})"
     "\n",
     0},
    {"BatchIdEveryLineValid",
     {"--batch", "--on=2025-06-15", "id"},
     "120116201001010011\n",
     "120116201001010011\tvalid\t120116201001010011\t2010-01-01\t男\t15\t120116\t天津市\t\t"
     "滨海新区\tcurrent\t2009-\t\t\t\n",
     0},
    {"BatchIdAnyInvalidIsOne",
     {"--batch", "--on=2000-01-01", "id"},
     "120116201001010011\n",
     "120116201001010011\tinvalid\t120116201001010011\t\t\t\t120116\t天津市\t\t滨海新区\t"
     "current\t2009-\t\tdate\t不正确的身份证号：出生日期应为1900年至今的真实日期\n",
     1},
    {"TsvRegionEveryName",
     {"--format=tsv", "region", "360302"},
     "",
     "360302\tfound\t360302\t江西省\t萍乡市\t城关区\t1983\t1993\tcounty\t1993 360302 江西省 "
     "萍乡市 安源区\t\n"
     "360302\tfound\t360302\t江西省\t萍乡市\t安源区\t1993\t\tcounty\t\t\n",
     0},
    {"JsonRegionOldName",
     {"--format=json", "region", "襄樊"},
     "",
     R"({"query":"襄樊","status":"found","key":"420600","province":"湖北省","prefecture":"襄樊市",)"
     R"("county":"","first_year":"1981","last_year":"2010","level":"prefecture","successors":)"
     R"("1984 420602 湖北省 襄阳市 襄城区;1984 420603 湖北省 襄樊市 樊东区;1984 420604 湖北省 )"
     R"(襄樊市 樊西区;1984 420605 湖北省 襄樊市 郊区;2010 420600 湖北省 襄阳市","message":""})"
     "\n",
     0},
    {"TsvRegionNotFound",
     {"--format=tsv", "region", "110190"},
     "",
     "110190\tnotfound\t\t\t\t\t\t\t\t\t未找到指定的地区代码\n",
     1},
    {"BatchEmptyInput", {"--batch", "city"}, "", "", 0},
    // Every line gives at least one record: a blank line one invalid record, never a table.
    {"BatchEmptyLineIsInvalid", {"--batch", "none"}, "\n", "\tinvalid\t\t输入内容为空\n", 1},
    {"BatchBlankLineListsNoTable",
     {"--batch", "idcard"},
     " \t\r\n",
     " \\t\tinvalid\t\t\t\t\t输入内容为空\n",
     1},
    // A mark at the start of any line is not looked up; the record echoes the line as it was,
    // but for the file's own mark before the first line.
    {"BatchByteOrderMarkOfEveryLineEchoed",
     {"--batch", "country"},
     "\xEF\xBB\xBF"
     "86\n\xEF\xBB\xBF"
     "86\n",
     "86\tfound\t0086\t中华人民共和国\t\n\xEF\xBB\xBF"
     "86\tfound\t0086\t中华人民共和国\t\n",
     0},
    {"BatchUtf16LittleEndian",
     {"--batch", "city"},
     std::string("\xFF\xFE"
                 "1\0"
                 "0\0\r\0\n\0\x17\x53\xAC\x4E",
                 14),
     "10\tfound\t010\t北京市\t\t\n北京\tsearch\t010\t北京市\t\t\n",
     0},
    {"BatchUtf16BigEndian",
     {"--batch", "city"},
     std::string("\xFE\xFF\0"
                 "1\0"
                 "0",
                 6),
     "10\tfound\t010\t北京市\t\t\n",
     0},
    {"BatchTsvHeader",
     {"--batch", "--header", "country"},
     "86\n",
     "query\tstatus\tkey\tcountry\tmessage\n86\tfound\t0086\t中华人民共和国\t\n",
     0},
    // csv: a header row, CR LF, quotes where RFC 4180 needs them, formulas kept from spreadsheets.
    {"CsvQuotesFormulaStart",
     {"--format=csv", "phone", "+86 138 0013 8000"},
     "",
     "query,status,key,province,city,area_code,carrier,type,extension,note,message\r\n"
     "\"'+86 138 0013 8000\",found,1380013,北京市,北京市,010,移动,mobile,,,\r\n",
     0},
    {"CsvQuotesCommaAndQuote",
     {"--batch", "--format=csv", "none"},
     "a,\"b\"\n",
     "query,status,key,message\r\n\"a,\"\"b\"\"\",notfound,,\r\n",
     1},
    // C1 controls and the line and paragraph separators are escaped like the other controls.
    {"TsvEscapesQuoteC1AndSeparators",
     {"--format=tsv", "none", "\"\xC2\x9B\xE2\x80\xA8\xE2\x80\xA9"},
     "",
     "\\\"\\x9b\\u2028\\u2029\tinvalid\t\t输入内容含有无法查询的字符\n",
     1},
    {"JsonEscapesC1AndSeparators",
     {"--format=json", "none", "\xC2\x85\xE2\x80\xA8"},
     "",
     R"({"query":"\u0085\u2028","status":"invalid","key":"","message":"输入内容含有无法查询的字符"})"
     "\n",
     1},
};

class QuenloFindCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(QuenloFindCommand, WritesAndReturns) {
    const Outcome outcome = RunTool(GetParam().args, GetParam().input);
    EXPECT_EQ(outcome.out, GetParam().out);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindCommand, testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Usage errors write nothing to standard output, name the problem on standard error and exit 2.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

const UsageCase kUsageCases[] = {
    {"NoArguments", {}, "MODE is missing"},
    {"UnknownMode",
     {"town", "10"},
     "unknown mode 'town'; the modes are mobile, city, country, postcode, idcard, none, phone, id, "
     "region"},
    {"NumberWithoutMode", {"110105199001010010"}, "MODE must come first; the modes are"},
    {"OnNotADay", {"--on=2025-02-29", "id", "110105199001010010"}, "--on takes a day"},
    {"OnNotIso", {"--on", "15.06.2025", "id", "110105199001010010"}, "--on takes a day"},
    {"UnknownOption", {"--bogus", "city"}, "Unknown option 'bogus'."},
    {"UnknownFormat", {"--format=xml", "city", "10"}, "unknown format 'xml'"},
    {"BatchAsList", {"--batch", "--format=list", "city"}, "--batch writes tsv, json or csv"},
    {"HeaderWithJson", {"--header", "--format=json", "city", "10"}, "--header goes with"},
    {"BatchWithText", {"--batch", "city", "10"}, "--batch reads its queries from standard input"},
    {"VersionInfoWithMode", {"--version-info", "x", "city"}, "--version-info takes a FILE"},
};

class QuenloFindUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(QuenloFindUsage, ExitsWithTwo) {
    const Outcome outcome = RunTool(GetParam().args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("quenlo-find: " + GetParam().message), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("--help"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindUsage, testing::ValuesIn(kUsageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuenloFind, HelpGoesToStandardOutputAndNamesEveryModeAndFormat) {
    const Outcome outcome = RunTool({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    for (const char* word :
         {"Usage: quenlo-find", "--batch", "--format=FORMAT", "--version-info", "mobile", "city",
          "country", "postcode", "idcard", "phone", "none", "area_code", "id", "region",
          "birth_date", "region_status", "successors", "--on=DATE", "Exit status"})
        EXPECT_NE(outcome.out.find(word), std::string::npos) << word;
    EXPECT_EQ(RunTool({"city", "--help"}).status, 1) << "after MODE, --help is text";
}

TEST(QuenloFind, BatchNotesEachLineItCannotReadAndGoesOn) {
    const Outcome outcome = RunTool({"--batch", "--format=tsv", "city"}, "10\n\xFF\xFE\n😀\r\n20\n");
    EXPECT_EQ(outcome.out, "10\tfound\t010\t北京市\t\t\n"
                           "\xEF\xBF\xBD\xEF\xBF\xBD\tinvalid\t\t\t\t输入内容含有无法查询的字符\n"
                           "😀\tinvalid\t\t\t\t输入内容含有无法查询的字符\n"
                           "20\tfound\t020\t广东省\t广州市\t\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "quenlo-find: line 2: not UTF-8 text that GBK can hold; written as "
                           "invalid\nquenlo-find: line 3: not UTF-8 text that GBK can hold; "
                           "written as invalid\n");
}

// Past the first few, refused lines are only counted, so that a file of them does not flood
// standard error; the refused record echoes the line's own byte-order mark as a found one does.
TEST(QuenloFind, BatchNotesTheFirstFewRefusedLinesThenCounts) {
    std::string input = "\xEF\xBB\xBF\xEF\xBB\xBF😀\n",
                expected = "\xEF\xBB\xBF😀\tinvalid\t\t\t\t输入内容含有无法查询的字符\n";
    for (int i = 0; i < 7; ++i) {
        input += "😀\n";
        expected += "😀\tinvalid\t\t\t\t输入内容含有无法查询的字符\n";
    }
    const Outcome outcome = RunTool({"--batch", "city"}, input);
    EXPECT_EQ(outcome.out, expected);
    std::string notes;
    for (int line = 1; line <= 5; ++line)
        notes += "quenlo-find: line " + std::to_string(line) +
                 ": not UTF-8 text that GBK can hold; written as invalid\n";
    EXPECT_EQ(outcome.err,
              notes + "quenlo-find: 3 more lines written as invalid, not noted one by one\n");
}

// A line is held up to 65536 bytes, its line end not counted; a longer one is read past and
// answered with one invalid record that echoes its start.
struct LongLineCase {
    const char* name;
    std::size_t digits;
    const char* lineEnd;
    bool cut;
};

void PrintTo(const LongLineCase& c, std::ostream* os) {
    *os << c.name;
}

const LongLineCase kLongLineCases[] = {
    {"AtTheLimitWithCrLf", 65536, "\r\n", false},
    {"AtTheLimitWithoutLineEnd", 65536, "", false},
    {"OneByteOver", 65537, "\n", true},
    {"FarOverWithoutLineEnd", 3 << 20, "", true},
};

class QuenloFindLongLine : public testing::TestWithParam<LongLineCase> {};

TEST_P(QuenloFindLongLine, IsCutOnlyPastTheLimit) {
    const LongLineCase& c = GetParam();
    const std::string line(c.digits, '1');
    const Outcome outcome = RunTool({"--batch", "none"}, "10\n" + line + c.lineEnd);
    const std::string echo = c.cut ? line.substr(0, 64) + "…" : line;
    const std::string message = c.cut ? "输入行长于65536字节" : "";
    EXPECT_EQ(outcome.out, "10\tnotfound\t\t\n" + echo + "\t" + (c.cut ? "invalid" : "notfound") +
                               "\t\t" + message + "\n");
    EXPECT_EQ(outcome.err.empty(), !c.cut) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuenloFindLongLine, testing::ValuesIn(kLongLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Input that fails after its first lines: by running out of memory, or by a failed read.
class FailingInput : public std::streambuf {
public:
    FailingInput(std::string lines, std::exception_ptr failure)
        : lines_(std::move(lines)), failure_(std::move(failure)) {
        setg(lines_.data(), lines_.data(), lines_.data() + lines_.size());
    }

protected:
    int_type underflow() override { std::rethrow_exception(failure_); }

private:
    std::string lines_;
    std::exception_ptr failure_;
};

TEST(QuenloFind, BatchThatFailsKeepsItsRecordsAndNamesTheCause) {
    const std::pair<std::exception_ptr, std::string> failures[] = {
        {std::make_exception_ptr(std::bad_alloc()), "quenlo-find: out of memory\n"},
        {std::make_exception_ptr(std::system_error(EIO, std::generic_category())),
         "quenlo-find: cannot read standard input: Input/output error\n"},
    };
    for (const auto& [failure, message] : failures) {
        FailingInput input("10\n20\n", failure);
        std::istream in(&input);
        std::ostringstream out, err;
        EXPECT_EQ(RunQuenloFind({"--batch", "city"}, in, out, err), 2);
        EXPECT_EQ(out.str(), "10\tfound\t010\t北京市\t\t\n20\tfound\t020\t广东省\t广州市\t\n");
        EXPECT_EQ(err.str(), message);
    }
}

TEST(QuenloFind, BatchReadsEachLineAfreshAfterARefusedOne) {
    const Outcome outcome = RunTool({"--batch", "--format=tsv", "city"}, "😀\n北京\n");
    EXPECT_EQ(outcome.out, "😀\tinvalid\t\t\t\t输入内容含有无法查询的字符\n"
                           "北京\tsearch\t010\t北京市\t\t\n");
    EXPECT_EQ(outcome.status, 1);
}

// Past its first thousand conversions the converter answers from a cache of table text; the
// answers stay the same.
TEST(QuenloFind, LongBatchAnswersAlike) {
    std::string input, expected;
    for (int i = 0; i < 1500; ++i) {
        input += "13800138000\n0755-22345678\n";
        expected += "13800138000\tfound\t1380013\t北京市\t北京市\t010\t移动\tmobile\t\t\t\n"
                    "0755-22345678\tfound\t0755\t广东省\t深圳市\t0755\t\tlandline\t\t\t\n";
    }
    const Outcome outcome = RunTool({"--batch", "phone"}, input);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out == expected);
}

TEST(QuenloFind, MissingTableIsAFailure) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Info");
    ScopedResourceRoot root(dir.path().toStdString());
    for (const char* mode : {"idcard", "phone"}) {
        const Outcome outcome = RunTool({mode, "110101"});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("quenlo-find: Resource "), std::string::npos) << outcome.err;
    }
}

// A stream whose every write fails, as on a full disk.
class FailingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(QuenloFind, FailedWriteEndsTheRunWithTwo) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"city", "10"}, {"--help"}, {"--batch", "city"}}) {
        FailingBuffer buffer;
        std::ostream out(&buffer);
        std::istringstream in("10\n20\n");
        std::ostringstream err;
        EXPECT_EQ(RunQuenloFind(args, in, out, err), 2) << args.front();
        EXPECT_NE(err.str().find("quenlo-find: cannot write the output"), std::string::npos)
            << err.str();
    }
}

TEST(QuenloFind, BatchStopsAtTheFirstFailedWrite) {
    FailingBuffer buffer;
    std::ostream out(&buffer);
    std::string input;
    for (int i = 0; i < 100000; ++i)
        input += "10\n";
    std::istringstream in(input);
    std::ostringstream err;
    EXPECT_EQ(RunQuenloFind({"--batch", "city"}, in, out, err), 2);
    EXPECT_LT(in.tellg(), 100000) << "read one chunk, not the whole input";
}

// What a user looks up goes to the output alone: no failing run repeats an ID number on
// standard error.
TEST(QuenloFind, FailingRunsKeepTheNumberOffStandardError) {
    const std::string number = "110105199001010010";
    for (const auto& args : std::vector<std::vector<std::string>>{{number},
                                                                  {"--bogus", "id", number},
                                                                  {"--on=" + number, "id", number},
                                                                  {"--format=xml", "id", number},
                                                                  {"--batch", "id", number}}) {
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 2) << args.front();
        EXPECT_EQ(outcome.err.find("110105"), std::string::npos) << outcome.err;
    }
    FailingBuffer buffer;
    std::ostream out(&buffer);
    std::istringstream in(number + "\n");
    std::ostringstream err;
    EXPECT_EQ(RunQuenloFind({"--batch", "id"}, in, out, err), 2);
    EXPECT_EQ(err.str().find("110105"), std::string::npos) << err.str();
}

} // namespace
} // namespace quenlo
