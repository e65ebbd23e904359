#include "platform/core/ByteSource.h"
#include "tests/core/FileKinds.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <unistd.h>

using namespace quenlo;

namespace {

class FileByteSourceKinds : public testing::TestWithParam<FileKind> {};

// Only a regular file is opened; anything else reads as empty, the cause kept for the caller.
TEST_P(FileByteSourceKinds, OpensRegularFilesOnlyAndSaysWhyNot) {
    const FileKind& kind = GetParam();
    if (!kind.privileged && ::geteuid() == 0)
        GTEST_SKIP() << "root reads every file; the command-line test runs this case as nobody";
    const QTemporaryDir folder;
    const FileByteSource file(kind.make(folder.path().toStdString()));
    EXPECT_EQ(file.Error(), kind.cause);
    EXPECT_EQ(file.Size(), kind.cause == std::string() ? 5u : 0u);
    EXPECT_EQ(file.Read(0, 1).has_value(), kind.cause == std::string());
}

INSTANTIATE_TEST_SUITE_P(Paths, FileByteSourceKinds, testing::ValuesIn(kFileKinds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
