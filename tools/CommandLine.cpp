#include "tools/CommandLine.h"

#include <QCommandLineParser>

#include <algorithm>

namespace quenlo {
namespace {

CommandLine Asking(CommandLine::Action action) {
    CommandLine line;
    line.What = action;
    return line;
}

CommandLine UsageError(const QString& error) {
    CommandLine line;
    line.Error = error.toStdString();
    return line;
}

QString Quoted(const QString& word) {
    return QStringLiteral("'%1'").arg(word);
}

// The value of the last `option` in `args` as given, byte for byte: "--option VALUE" or
// "--option=VALUE". The parser has already checked the arguments' shape.
std::string RawValue(const std::vector<std::string>& args, std::string_view option) {
    const std::string withEquals = std::string(option) + '=';
    std::string value;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == option && i + 1 < args.size())
            value = args[++i];
        else if (args[i].starts_with(withEquals))
            value = args[i].substr(withEquals.size());
        else if (args[i] == "--")
            break;
    }
    return value;
}

// A word with digits is not repeated: it may be an ID or phone number given without MODE, and
// what a user looks up goes to the output alone.
QString UnknownMode(const QString& word) {
    const QString modes = QString::fromStdString(KindNames());
    if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); }))
        return QStringLiteral("MODE must come first; the modes are %1").arg(modes);
    return QStringLiteral("unknown mode %1; the modes are %2").arg(Quoted(word), modes);
}

struct Options {
    QCommandLineOption help{{"h", "help"}};
    QCommandLineOption version{"version"};
    QCommandLineOption versionInfo{"version-info", {}, "FILE"};
    QCommandLineOption format{"format", {}, "FORMAT"};
    QCommandLineOption batch{"batch"};
    QCommandLineOption overlay{"overlay", {}, "FILE"};
    QCommandLineOption header{"header"};
    QCommandLineOption on{"on", {}, "DATE"};
};

// MODE, TEXT and --format, once the options are known to ask for a query or a batch.
CommandLine ReadQuery(const QCommandLineParser& parser, const Options& options) {
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return UsageError("MODE is missing");
    const std::optional<QueryKind> kind = KindFromName(words.front().toStdString());
    if (!kind)
        return UsageError(UnknownMode(words.front()));
    CommandLine line = Asking(parser.isSet(options.batch) ? CommandLine::Action::Batch
                                                          : CommandLine::Action::Query);
    line.Kind = *kind;
    line.Format = parser.isSet(options.batch) ? OutputFormat::Tsv : OutputFormat::List;
    if (parser.isSet(options.format)) {
        const QString name = parser.value(options.format);
        const std::optional<OutputFormat> format = FormatFromName(name.toStdString());
        if (!format)
            return UsageError(
                QStringLiteral("unknown format %1; the formats are list, tsv, json, csv")
                    .arg(Quoted(name)));
        line.Format = *format;
    }
    if (parser.isSet(options.on)) {
        const QString date = parser.value(options.on);
        line.On = ReadIsoDate(date.toStdString());
        if (!line.On)
            return UsageError("--on takes a day as YYYY-MM-DD"); // the value may be an ID number
    }
    if (line.What == CommandLine::Action::Batch && line.Format == OutputFormat::List)
        return UsageError("--batch writes tsv, json or csv, not list");
    if (parser.isSet(options.header) && line.Format != OutputFormat::Tsv &&
        line.Format != OutputFormat::Csv)
        return UsageError("--header goes with --format=tsv or csv");
    line.Header = parser.isSet(options.header) || line.Format == OutputFormat::Csv;
    if (line.What == CommandLine::Action::Batch && words.size() > 1)
        return UsageError("--batch reads its queries from standard input, not after MODE");
    line.Text = words.mid(1).join(' ').toStdString();
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    QStringList arguments{QStringLiteral("quenlo-find")};
    for (const std::string& arg : args)
        arguments << QString::fromUtf8(arg.data(), static_cast<qsizetype>(arg.size()));
    const Options options;
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOptions({options.help, options.version, options.versionInfo, options.format,
                       options.batch, options.overlay, options.header, options.on});
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(options.help))
        return Asking(CommandLine::Action::Help);
    if (parser.isSet(options.version)) {
        CommandLine line = Asking(CommandLine::Action::Version);
        // A file name is bytes, which need not be UTF-8.
        line.Overlay = RawValue(args, "--overlay");
        return line;
    }
    if (parser.isSet(options.versionInfo)) {
        if (parser.isSet(options.batch) || parser.isSet(options.format) ||
            parser.isSet(options.overlay) || parser.isSet(options.header) ||
            parser.isSet(options.on) || !parser.positionalArguments().isEmpty())
            return UsageError("--version-info takes a FILE and nothing else");
        CommandLine line = Asking(CommandLine::Action::VersionInfo);
        // A file name is bytes, which need not be UTF-8.
        line.File = RawValue(args, "--version-info");
        return line;
    }
    CommandLine line = ReadQuery(parser, options);
    if (line.What != CommandLine::Action::UsageError)
        line.Overlay = RawValue(args, "--overlay");
    if (parser.isSet(options.overlay) && line.Overlay.empty())
        return UsageError("--overlay takes a FILE");
    return line;
}

} // namespace quenlo
