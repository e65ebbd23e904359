#include "tools/FindTool.h"

#include "lookup/FindCommand.h"
#include "lookup/KeyedTextTable.h"
#include "lookup/LineList.h"
#include "lookup/MobileSegmentTable.h"
#include "lookup/ResultListing.h"
#include "lookup/TableLoading.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Gbk.h"
#include "tools/VersionInfoCommand.h"

#include <QStringDecoder>

#include <optional>

namespace quenlo {
namespace {

constexpr const char* kUsage =
    "usage: quenlo-find MODE [TEXT]     MODE is mobile, city, country, postcode, idcard or none\n"
    "       quenlo-find --version-info FILE\n";

struct Query {
    std::optional<LookupMode> Mode; // none: no mode selected
    std::string Text;               // GBK
};

// The tables of one query; only those its mode reads are loaded.
class QueryTables {
public:
    void LoadFor(std::optional<LookupMode> mode) {
        if (!mode)
            return;
        switch (*mode) {
        case LookupMode::Mobile:
            Load(mobile_, "Mobile", tables_.Mobile);
            Load(city_, "City", tables_.City);
            break;
        case LookupMode::City:
            Load(city_, "City", tables_.City);
            break;
        case LookupMode::Country:
            Load(country_, "Country", tables_.Country);
            break;
        case LookupMode::PostCode:
            Load(postCode_, "PostCode", tables_.PostCode);
            break;
        case LookupMode::IDCard:
            Load(idCard_, "IDCard", tables_.IDCard);
            break;
        }
    }

    const LookupTables& Pointers() const { return tables_; }

private:
    template <class Table, class Pointer>
    static void Load(Table& table, std::string_view name, Pointer& pointer) {
        LoadInfoTable(table, name);
        pointer = &table;
    }

    KeyedTextTable country_, city_, postCode_, idCard_;
    MobileSegmentTable mobile_;
    LookupTables tables_;
};

std::string ToUtf8(std::string_view gbk) {
    return GbkToUnicode(gbk).toStdString();
}

bool Utf8ToGbk(const std::string& utf8, std::string& gbk) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return !decoder.hasError() && UnicodeToGbk(text, gbk);
}

// Reads MODE and TEXT; on a problem writes it to `err` and returns nullopt.
std::optional<Query> ParseQuery(const std::vector<std::string>& args, std::ostream& err) {
    if (args.empty() || args.size() > 2) {
        err << kUsage;
        return std::nullopt;
    }
    Query query;
    if (args[0] != "none") {
        query.Mode = ModeFromCommandName(args[0]);
        if (!query.Mode) {
            err << "quenlo-find: unknown MODE\n" << kUsage;
            return std::nullopt;
        }
    }
    if (args.size() == 2 && !Utf8ToGbk(args[1], query.Text)) {
        err << "quenlo-find: TEXT is not UTF-8 text that GBK can hold\n";
        return std::nullopt;
    }
    return query;
}

} // namespace

int RunQuenloFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0] == kVersionInfoOption)
        return RunVersionInfoCommand(args, out, err);
    const std::optional<Query> query = ParseQuery(args, err);
    if (!query)
        return 2;
    QueryTables tables;
    try {
        tables.LoadFor(query->Mode);
    } catch (const Exception& e) {
        err << "quenlo-find: " << ToUtf8(e.Message()) << ".\n";
        return 1;
    }
    FindState state = Find(query->Text, query->Mode, tables.Pointers());
    LineList list;
    ListResults(state, list);
    for (std::size_t i = 0; i < list.Count(); ++i)
        out << ToUtf8(list.Line(i)) << '\n';
    return 0;
}

} // namespace quenlo
