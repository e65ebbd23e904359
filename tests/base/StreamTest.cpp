#include "base/Stream.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

namespace quenlo {
namespace {

TEST(MemoryStream, ReadsFromThePositionAndStopsAtTheEnd) {
    TMemoryStream stream("abcdef");
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
    EXPECT_EQ(stream.Position(), 4);
    EXPECT_EQ(stream.Read(buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(stream.Read(buffer, 8), 0);
    EXPECT_EQ(stream.Read(buffer, -1), 0);
}

TEST(MemoryStream, SeekStaysWithinTheStream) {
    TMemoryStream stream("abcdef");
    EXPECT_EQ(stream.Seek(2, TSeekOrigin::soBeginning), 2);
    EXPECT_EQ(stream.Remaining(), "cdef");
    EXPECT_EQ(stream.Seek(-1, TSeekOrigin::soEnd), 5);
    EXPECT_EQ(stream.Seek(10, TSeekOrigin::soCurrent), 6);
    EXPECT_EQ(stream.Seek(-10, TSeekOrigin::soCurrent), 0);
    EXPECT_EQ(stream.Size(), 6);
}

TEST(MemoryStream, ReadBufferCopiesWhatThereIsThenFailsOnAShortStream) {
    TMemoryStream stream("abc");
    char buffer[5] = {'-', '-', '-', '-', '-'};
    try {
        stream.ReadBuffer(buffer, 5);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
    EXPECT_EQ(std::string(buffer, 5), "abc--");
}

TEST(ResourceStream, ViewsBytesWithoutCopying) {
    static const char bytes[] = "view";
    const auto stream = TResourceStream::View({bytes, 4});
    EXPECT_EQ(stream->Memory(), bytes);
    EXPECT_EQ(stream->Remaining(), "view");
}

TEST(PlatformErrors, CarryThePlatformMessages) {
    EXPECT_EQ(EResNotFound("PostCode").Message(), "Resource PostCode not found");
    EXPECT_EQ(EListError(-1).Message(), "List index out of bounds (-1)");
    EXPECT_STREQ(EReadError().what(), "Stream read error");
}

} // namespace
} // namespace quenlo
