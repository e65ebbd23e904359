#include "framework/KwLinkUrl.h"

#include "platform/core/Gbk.h"

#include <gtest/gtest.h>

namespace {

std::string Gbk(const char* utf8) {
    std::string gbk;
    EXPECT_TRUE(quenlo::UnicodeToGbk(QString::fromUtf8(utf8), gbk));
    return gbk;
}

struct LinkCase {
    const char* name;
    const char* hint; // UTF-8 here, GBK when handed over
    const char* url;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkUrlTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkUrlTest, EncodesWhatAUrlCannotHold) {
    EXPECT_EQ(LinkUrl(Gbk(GetParam().hint)), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkUrlTest,
    testing::Values(
        LinkCase{"SiteAddressStaysAsItIs", "https://www.orvane.example/a?b=1&c=%20#top",
                 "https://www.orvane.example/a?b=1&c=%20#top"},
        LinkCase{"LonePercentIsEncoded", "https://x.example/100%", "https://x.example/100%25"},
        LinkCase{"MailSubjectIsOneEncodedValue",
                 "mailto:Orvane 林知远<lin.zhiyuan@orvane.example>?subject=关于[Quenlo v1.1.7]",
                 "mailto:Orvane%20%E6%9E%97%E7%9F%A5%E8%BF%9C%3Clin.zhiyuan@orvane.example%3E"
                 "?subject=%E5%85%B3%E4%BA%8E%5BQuenlo%20v1.1.7%5D"},
        LinkCase{"TitleWithQueryCharactersStaysInTheSubject",
                 "mailto:a@b.example?subject=关于[A&B #1 100%]",
                 "mailto:a@b.example?subject=%E5%85%B3%E4%BA%8E%5BA%26B%20%231%20100%25%5D"},
        LinkCase{"EmptyTitle", "mailto:a@b.example?subject=关于[]",
                 "mailto:a@b.example?subject=%E5%85%B3%E4%BA%8E%5B%5D"},
        LinkCase{"MailWithoutSubject", "MAILTO:a b@c.example", "MAILTO:a%20b@c.example"}),
    [](const auto& info) { return info.param.name; });

} // namespace
