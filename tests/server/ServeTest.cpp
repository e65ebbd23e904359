// The parts of quenlo-serve that read what a client sends: the target and its query string, the
// batch bodies, the options, and the handler's routing of what it may not do.
#include "server/ApiHandler.h"
#include "server/BatchQueries.h"
#include "server/Metrics.h"
#include "server/RequestTarget.h"
#include "server/ServeOptions.h"
#include "server/ServedKinds.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

template <typename Case> std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

struct ParameterCase {
    std::string Name;
    std::string_view Query;
    QueryParameter::Result What;
    std::string Value;
};

class QueryParameters : public testing::TestWithParam<ParameterCase> {};

TEST_P(QueryParameters, AreFoundAndDecoded) {
    const QueryParameter found = FindQueryParameter(GetParam().Query, "q");
    EXPECT_EQ(found.What, GetParam().What);
    EXPECT_EQ(found.Value, GetParam().Value);
}

INSTANTIATE_TEST_SUITE_P(
    RequestTarget, QueryParameters,
    testing::Values(
        ParameterCase{"Plain", "q=13800138000", QueryParameter::Result::Found, "13800138000"},
        ParameterCase{"AfterOthers", "a=1&qq=2&q=3&q=4", QueryParameter::Result::Found, "3"},
        ParameterCase{"PercentAndPlus", "q=%E5%8C%97+%2b%25", QueryParameter::Result::Found,
                      "\xE5\x8C\x97 +%"},
        ParameterCase{"EmptyValue", "q=", QueryParameter::Result::Found, ""},
        ParameterCase{"NoEquals", "q", QueryParameter::Result::Found, ""},
        ParameterCase{"ZeroByte", "q=a%00b", QueryParameter::Result::Found, std::string("a\0b", 3)},
        ParameterCase{"Missing", "x=1&Q=2", QueryParameter::Result::Missing, ""},
        ParameterCase{"EmptyQuery", "", QueryParameter::Result::Missing, ""},
        ParameterCase{"CutEscape", "q=%4", QueryParameter::Result::BadEscape, ""},
        ParameterCase{"NonHexEscape", "q=%G0", QueryParameter::Result::BadEscape, ""}),
    NameOf<ParameterCase>);

TEST(RequestTarget, SplitsAtTheFirstQuestionMark) {
    EXPECT_EQ(SplitTarget("/v1/phone?q=1?2").Path, "/v1/phone");
    EXPECT_EQ(SplitTarget("/v1/phone?q=1?2").Query, "q=1?2");
    EXPECT_EQ(SplitTarget("/health").Query, "");
}

struct LinesCase {
    std::string Name;
    std::string_view Body;
    std::vector<std::string_view> Queries;
};

class BatchLines : public testing::TestWithParam<LinesCase> {};

TEST_P(BatchLines, AreReadAsTheBatchOfQuenloFindReadsThem) {
    const BatchQueries batch = QueriesOfLines(GetParam().Body, 100);
    ASSERT_FALSE(batch.Error) << batch.Error->Message;
    EXPECT_EQ(batch.Queries, GetParam().Queries);
}

INSTANTIATE_TEST_SUITE_P(BatchQueries, BatchLines,
                         testing::Values(LinesCase{"Empty", "", {}},
                                         LinesCase{"OneEmptyLine", "\n", {""}},
                                         LinesCase{"NoLastLineEnd", "a\nb", {"a", "b"}},
                                         LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                                         LinesCase{"ByteOrderMark",
                                                   "\xEF\xBB\xBF"
                                                   "a\n",
                                                   {"a"}},
                                         LinesCase{"LoneCrKept", "a\rb\n", {"a\rb"}}),
                         NameOf<LinesCase>);

TEST(BatchQueries, RefusesWhatItCannotRun) {
    const auto refusal = [](const BatchQueries& batch) {
        return batch.Error ? std::to_string(batch.Error->Status) + ' ' + batch.Error->Code + ": " +
                                 batch.Error->Message
                           : "accepted";
    };
    EXPECT_EQ(refusal(QueriesOfLines("1\n\xB1\xB1\n", 10)), "400 not_utf8: line 2 is not UTF-8");
    EXPECT_EQ(refusal(QueriesOfLines("1\n2\n3", 2)),
              "413 too_many_queries: a request holds at most 2 queries");
    EXPECT_EQ(refusal(QueriesOfLines("1\n2\n", 2)), "accepted");
    EXPECT_EQ(refusal(QueriesOfJsonArray(R"(["1","2","3"])", 2)),
              "413 too_many_queries: a request holds at most 2 queries");
    EXPECT_EQ(refusal(QueriesOfJsonArray(R"({"q":"1"})", 2)),
              "400 bad_json: the body is not a JSON array of strings");
    EXPECT_EQ(refusal(QueriesOfJsonArray(R"(["1",null])", 2)),
              "400 bad_json: element 1 is not a string");
    EXPECT_EQ(refusal(QueriesOfJsonArray("[\"\xB1\xB1\"]", 2)).substr(0, 12), "400 bad_json");
}

TEST(BatchQueries, JsonStringsAreQueriesAsWritten) {
    const BatchQueries batch = QueriesOfJsonArray(R"(["a\nb", "\u5317", ""])", 10);
    ASSERT_FALSE(batch.Error);
    EXPECT_EQ(batch.Queries, (std::vector<std::string_view>{"a\nb", "\xE5\x8C\x97", ""}));
    EXPECT_TRUE(IsJsonContentType("Application/JSON ; charset=utf-8"));
    EXPECT_FALSE(IsJsonContentType("text/plain"));
}

struct OptionsCase {
    std::string Name;
    std::vector<std::string> Args;
    std::string Address; // empty: a usage error
    unsigned short Port;
};

class Options : public testing::TestWithParam<OptionsCase> {};

TEST_P(Options, ListenOnlyWhereAsked) {
    const ServeOptions options = ParseServeOptions(GetParam().Args);
    if (GetParam().Address.empty()) {
        EXPECT_EQ(options.What, ServeOptions::Action::UsageError);
        return;
    }
    ASSERT_EQ(options.What, ServeOptions::Action::Serve) << options.Error;
    EXPECT_EQ(options.Address, GetParam().Address);
    EXPECT_EQ(options.Port, GetParam().Port);
}

INSTANTIATE_TEST_SUITE_P(
    ServeOptions, Options,
    testing::Values(OptionsCase{"DefaultIsLoopback", {}, "127.0.0.1", 8086},
                    OptionsCase{"Listen", {"--listen=0.0.0.0:80"}, "0.0.0.0", 80},
                    OptionsCase{"Ipv6", {"--listen=[::1]:0"}, "::1", 0},
                    OptionsCase{"NoPort", {"--listen=127.0.0.1"}, "", 0},
                    OptionsCase{"PortTooLarge", {"--listen=127.0.0.1:65536"}, "", 0},
                    OptionsCase{"NoThreads", {"--threads=0"}, "", 0},
                    OptionsCase{"ThreadsNotANumber", {"--threads=2x"}, "", 0},
                    OptionsCase{"EmptyOverlay", {"--overlay="}, "", 0},
                    OptionsCase{"Positional", {"phone"}, "", 0}),
    NameOf<OptionsCase>);

class Handler : public testing::Test {
protected:
    static void SetUpTestSuite() { tables_ = new TableSnapshot(""); }
    static void TearDownTestSuite() { delete tables_; }

    ApiAnswer Answer(std::string_view method, std::string_view target, bool loopback = true) {
        return handler_.Answer({method, target, "", "", loopback}, *tables_);
    }

    static inline const TableSnapshot* tables_ = nullptr;
    Metrics metrics_{{"/health"}};
    int reloads_ = 0;
    ApiHandler handler_{ServeLimits{}, "1.2.3.4", metrics_, [this] {
                            ++reloads_;
                            return std::optional<std::string>();
                        }};
};

TEST_F(Handler, ReloadsForLoopbackClientsOnly) {
    const ApiAnswer refused = Answer("POST", "/admin/reload", false);
    EXPECT_EQ(refused.Status, 403u);
    EXPECT_EQ(reloads_, 0);
    EXPECT_EQ(Answer("POST", "/admin/reload").Status, 200u);
    EXPECT_EQ(reloads_, 1);
}

TEST_F(Handler, CountsEveryModeUnderItsOwnRoute) {
    for (const ServedKind& kind : ServedKinds()) {
        const ApiAnswer answer = Answer("GET", kind.Route + "?q=1");
        EXPECT_EQ(answer.Status, 200u) << kind.Route;
        EXPECT_EQ(answer.Route, kind.Route);
        EXPECT_GE(answer.Records, 1u) << kind.Route;
    }
    EXPECT_EQ(Answer("GET", "/v1/PHONE?q=1").Route, "/v1/phone");
    EXPECT_EQ(Answer("GET", "/v1/13800138000").Route, "");
}

} // namespace
} // namespace quenlo
