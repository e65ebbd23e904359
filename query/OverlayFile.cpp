#include "query/OverlayFile.h"

#include "query/TerminalCodec.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace quenlo {

std::optional<std::string> OverlayFilePath(const std::string& given) {
    if (!given.empty())
        return given;
    std::filesystem::path folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folder = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".local" / "share";
    else
        return std::nullopt;
    const std::filesystem::path path = folder / "quenlo" / "overlay.tsv";
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return std::nullopt;
    return path.string();
}

std::variant<PhoneOverlay, std::string> ReadOverlayFile(const std::string& path) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return path + ": " + (errno != 0 ? std::strerror(errno) : "cannot be opened");
    TerminalCodec codec;
    auto read = PhoneOverlay::Read(in, [&](std::string_view utf8, std::string& gbk) {
        return codec.ToGbk(utf8, gbk) == TerminalCodec::Conversion::Done;
    });
    if (in.bad())
        return path + ": cannot be read";
    if (const OverlayError* error = std::get_if<OverlayError>(&read))
        return path + ": line " + std::to_string(error->Line) + ": " +
               std::string(OverlayProblemText(error->Problem));
    return std::move(std::get<PhoneOverlay>(read));
}

} // namespace quenlo
