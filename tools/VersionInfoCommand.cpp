#include "tools/VersionInfoCommand.h"

#include "framework/FVI.h"
#include "tools/TerminalText.h"

namespace quenlo {
namespace {

void PrintNumber(std::ostream& out, const char* name, std::int32_t value) {
    out << name << '=' << value << '\n';
}

void PrintText(std::ostream& out, const char* name, const std::string& gbk) {
    out << name << '=' << GbkToUtf8(gbk) << '\n';
}

} // namespace

int RunVersionInfoCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: quenlo-find --version-info FILE\n";
        return 2;
    }
    // The reader takes the path as GBK text, like the rest of the program's strings.
    std::string fileName;
    if (!Utf8ToGbk(args[1], fileName)) {
        err << "quenlo-find: FILE is not a UTF-8 name that GBK can hold\n";
        return 2;
    }
    const TFileVerInfo info(fileName);
    PrintNumber(out, "Major", info.Major);
    PrintNumber(out, "Minor", info.Minor);
    PrintNumber(out, "Release", info.Release);
    PrintNumber(out, "Build", info.Build);
    PrintText(out, "CompanyName", info.CompanyName);
    PrintText(out, "ProductName", info.ProductName);
    PrintText(out, "ProductVersion", info.ProductVersion);
    PrintText(out, "FileVersion", info.FileVersion);
    PrintText(out, "FileDescription", info.FileDescription);
    PrintText(out, "InternalName", info.InternalName);
    PrintText(out, "OriginalFilename", info.OriginalFilename);
    PrintText(out, "LegalCopyright", info.LegalCopyright);
    PrintText(out, "LegalTrademarks", info.LegalTrademarks);
    PrintText(out, "Comments", info.Comments);
    return 0;
}

} // namespace quenlo
