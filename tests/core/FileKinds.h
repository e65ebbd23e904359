#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace quenlo {

// A path of one kind that a reader of files may be handed, made in `folder`, and the cause that
// a reader gives for it ("" for a regular file it can read). `privileged` is false where the
// cause holds only for a user without special rights (root reads a file of mode 000).
struct FileKind {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    const char* cause;
    bool privileged = true;
};

inline void PrintTo(const FileKind& kind, std::ostream* os) {
    *os << kind.name;
}

inline std::filesystem::path MakeFile(const std::filesystem::path& path, std::string_view bytes,
                                      std::filesystem::perms perms) {
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::permissions(path, perms);
    return path;
}

inline const FileKind kFileKinds[] = {
    {"RegularFile",
     [](const auto& folder) {
         return MakeFile(folder / "plain", "plain", std::filesystem::perms(0644));
     },
     ""},
    {"Missing", [](const auto& folder) { return folder / "missing"; }, "No such file or directory"},
    {"EmptyName", [](const auto&) { return std::filesystem::path(); }, "No such file or directory"},
    {"Directory", [](const auto& folder) { return folder; }, "Is a directory"},
    {"Fifo",
     [](const auto& folder) {
         const auto path = folder / "fifo";
         ::mkfifo(path.c_str(), 0666);
         return path;
     },
     "Not a regular file"},
    {"Device", [](const auto&) { return std::filesystem::path("/dev/zero"); },
     "Not a regular file"},
    {"Unreadable",
     [](const auto& folder) {
         return MakeFile(folder / "unreadable", "secret", std::filesystem::perms::none);
     },
     "Permission denied", false},
};

} // namespace quenlo
