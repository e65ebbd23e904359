#include "tools/VersionInfoCommand.h"

#include "base/GbkCodec.h"
#include "platform/core/ByteSource.h"
#include "platform/core/VersionFields.h"

#include <filesystem>

namespace quenlo {
namespace {

void PrintNumber(std::ostream& out, const char* name, std::int32_t value) {
    out << name << '=' << value << '\n';
}

void PrintText(std::ostream& out, const char* name, const std::string& gbk) {
    out << name << '=' << GbkToUtf8(gbk) << '\n';
}

void Print(std::ostream& out, const VersionFields& fields) {
    PrintNumber(out, "Major", fields.Major);
    PrintNumber(out, "Minor", fields.Minor);
    PrintNumber(out, "Release", fields.Release);
    PrintNumber(out, "Build", fields.Build);
    PrintText(out, "CompanyName", fields.CompanyName);
    PrintText(out, "ProductName", fields.ProductName);
    PrintText(out, "ProductVersion", fields.ProductVersion);
    PrintText(out, "FileVersion", fields.FileVersion);
    PrintText(out, "FileDescription", fields.FileDescription);
    PrintText(out, "InternalName", fields.InternalName);
    PrintText(out, "OriginalFilename", fields.OriginalFilename);
    PrintText(out, "LegalCopyright", fields.LegalCopyright);
    PrintText(out, "LegalTrademarks", fields.LegalTrademarks);
    PrintText(out, "Comments", fields.Comments);
}

} // namespace

int RunVersionInfoCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: quenlo-find --version-info FILE\n";
        return 2;
    }
    // The name is passed to the file system as the bytes it was given.
    const std::string& fileName = args[1];
    const FileByteSource file{std::filesystem::path(fileName)};
    const VersionFields fields = ReadVersionFields(file);
    if (!file.Error().empty()) {
        err << "quenlo-find: " << fileName << ": " << file.Error() << '\n';
        return 2;
    }
    Print(out, fields);
    return 0;
}

} // namespace quenlo
