/*
 * Checks the archive's byte layout and the memory, callback and file streams beneath it, mostly by
 * writing, reading back and then provoking a failure. Recurring themes are that a failed read
 * leaves zeros and that the first failure sticks. The host functions reach their log through a
 * global pointer, which the callback test sets before each stream is used. File tests work in a
 * folder named after the process, and the scopes inside them matter because destroying a stream is
 * part of what is tested.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/streams/callback_stream.h"
#include "framework/streams/data_archive.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"

namespace {

// Takes ints so that character literals and values above 127 fit in one list; each is cut to a
// byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> list) {
    std::vector<uint8_t> out;
    for (int b : list) out.push_back(static_cast<uint8_t>(b));
    return out;
}

// A folder of this process alone, so no other test's files are seen there.
std::string TempPath(const char* leaf) {
    const std::string folder = testing::TempDir() + "zc_stream_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    return folder + "/" + leaf;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(DataArchive, TypedValuesAreLittleEndianWithoutPadding) {
    ZcMemoryStream out;
    ZcDataArchive w(&out);
    // 40000 is 0x9C40 and is stored as 40 9C. 0x1FFFF does not fit in 16 bits; FF FF is stored, so
    // it comes back as 65535.
    w.Write8(1.0)
        .Write4(int32_t{-2})
        .Write4(0.5f)
        .Write2(int16_t{0x1234})
        .WriteInt16(int32_t{40000})
        .WriteInt16(uint32_t{0x1FFFF})
        .WriteByte(0xAB)
        .WriteString("")
        .WriteString("ab");
    ASSERT_EQ(out.GetStatus(), ZC_OK);
    EXPECT_EQ(out.GetBytes(),
              Bytes({0,    0,    0,    0,    0,    0,    0xF0, 0x3F,        // 1.0
                     0xFE, 0xFF, 0xFF, 0xFF,                                // -2
                     0,    0,    0,    0x3F,                                // 0.5f
                     0x34, 0x12, 0x40, 0x9C, 0xFF, 0xFF, 0xAB, 1,    0, 0,  // empty text: length 1, one zero
                     3,    0,    'a',  'b',  0}));

    // Reads straight from the writer's buffer, so out must stay alive and unchanged. The reads
    // follow the order of the writes because the bytes carry no type marks.
    ZcMemoryStream in(out.GetData(), out.GetSize());
    ZcDataArchive r(&in);
    double d = 0;
    int32_t i = 0, s16 = 0;
    float f = 0;
    int16_t h = 0;
    uint32_t u16 = 0;
    uint8_t b = 0;
    std::unique_ptr<char[]> empty, ab;
    r.Read8(d)
        .Read4(i)
        .Read4(f)
        .Read2(h)
        .ReadInt16(s16)
        .ReadUInt16(u16)
        .ReadByte(b)
        .ReadString(empty)
        .ReadString(ab);
    EXPECT_EQ(in.GetStatus(), ZC_OK);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(f, 0.5f);
    EXPECT_EQ(h, 0x1234);
    EXPECT_EQ(s16, -25536);  // 40000 through the signed read
    EXPECT_EQ(u16, 0xFFFFu);
    EXPECT_EQ(b, 0xAB);
    ASSERT_TRUE(empty && ab);
    EXPECT_STREQ(empty.get(), "");
    EXPECT_STREQ(ab.get(), "ab");
}

TEST(DataArchive, MalformedCountedTextGivesNullWithoutReadingPastIt) {
    struct Case {
        // A bad length or a missing final zero gives null but leaves the stream good; bytes that
        // are not there fail it. The fifth case claims nine bytes and has two.
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t status;  // of the stream afterwards
    } cases[] = {
        {"length 0", Bytes({0, 0, 'x'}), ZC_OK},
        {"negative length", Bytes({0xFF, 0xFF, 'x'}), ZC_OK},
        {"length 32768 reads negative", Bytes({0x00, 0x80}), ZC_OK},
        {"last byte not zero", Bytes({2, 0, 'a', 'b'}), ZC_OK},
        {"shorter than its length", Bytes({9, 0, 'a', 0}), ZC_E_FILE},
        {"length cut", Bytes({9}), ZC_E_FILE},
    };
    for (const auto& c : cases) {
        // Exactly-sized heap copy, so a read past the end shows under the address sanitizer.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[c.bytes.size()]);
        std::memcpy(exact.get(), c.bytes.data(), c.bytes.size());
        ZcMemoryStream in(exact.get(), c.bytes.size());
        ZcDataArchive r(&in);
        // Starts non-null, so a null afterwards shows that ReadString cleared it.
        std::unique_ptr<char[]> text(new char[1]);
        r.ReadString(text);
        EXPECT_EQ(text, nullptr) << c.what;
        EXPECT_EQ(in.GetStatus(), c.status) << c.what;
    }
}

TEST(DataArchive, TextTooLongToStoreFailsTheStream) {
    ZcMemoryStream out;
    ZcDataArchive w(&out);
    // The stored length counts the closing zero: 32766 characters give 32767, the largest signed
    // 16-bit value. One character more would need 32768, which reads back as negative.
    std::string fits(32766, 'x');
    w.WriteString(fits.c_str());
    EXPECT_EQ(out.GetStatus(), ZC_OK);
    std::string tooLong(32767, 'x');
    w.WriteString(tooLong.c_str());
    EXPECT_EQ(out.GetStatus(), ZC_E_RANGE);
    // Still the size after the first text, two length bytes and 32767 of text, so the refused one
    // wrote nothing, not even its length.
    EXPECT_EQ(out.GetSize(), 2u + 32767u);
}

TEST(MemoryStream, ReadPastEndFailsZeroFillsAndSticks) {
    const uint8_t data[] = {1, 2, 3};
    ZcMemoryStream in(data, sizeof data);
    uint8_t buf[4] = {9, 9, 9, 9};
    EXPECT_EQ(in.Read(buf, 2), ZC_OK);
    EXPECT_EQ(in.Remaining(), 1);
    // Four bytes are asked for with one left. No partial read happens, and the nonzero bytes
    // already in the buffer are wiped too.
    EXPECT_EQ(in.Read(buf, 4), ZC_E_FILE);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 4), Bytes({0, 0, 0, 0}));
    // The one byte left is not handed out once the stream has failed.
    buf[0] = 7;
    EXPECT_EQ(in.Read(buf, 1), ZC_E_FILE);
    EXPECT_EQ(buf[0], 0);
    // Even a request for no bytes reports the earlier failure, since Require looks at the status
    // first.
    EXPECT_EQ(in.Require(0), ZC_E_FILE);
}

TEST(MemoryStream, RequireFailsBeforeAnythingIsRead) {
    const uint8_t data[] = {1, 2, 3};
    ZcMemoryStream in(data, sizeof data);
    // Require does not move the position, so both calls measure against all three bytes; asking
    // for exactly what is left passes.
    EXPECT_EQ(in.Require(3), ZC_OK);
    EXPECT_EQ(in.Require(4), ZC_E_FILE);
}

namespace {
struct HostLog {
    int calls = 0;
    int32_t answer = 0;
    std::vector<uint8_t> bytes;
};
// Must point to a living HostLog whenever a stream may call the host functions.
HostLog* g_host = nullptr;

int32_t HostWrite(uint32_t, void* buffer, uint32_t count) {
    ++g_host->calls;
    auto* p = static_cast<uint8_t*>(buffer);
    g_host->bytes.insert(g_host->bytes.end(), p, p + count);
    return g_host->answer;
}

int32_t HostRead(uint32_t, void* buffer, uint32_t count) {
    ++g_host->calls;
    // Fills the buffer even when the answer is a failure, so zeros seen by the caller must come
    // from the stream.
    std::memset(buffer, 0x5A, count);
    return g_host->answer;
}
}  // namespace

TEST(CallbackStream, EachCallPassesThroughAndANonZeroAnswerIs1106) {
    HostLog log;
    g_host = &log;
    ZcCallbackStream out(HostWrite, 77);
    EXPECT_EQ(out.GetLastAnswer(), 0);
    EXPECT_EQ(out.Write("ab", 2), ZC_OK);
    EXPECT_EQ(out.Write("c", 1), ZC_OK);
    // Two writes make two calls: small writes are not gathered here as they are in the file
    // stream.
    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(log.bytes, Bytes({'a', 'b', 'c'}));
    log.answer = 5;
    EXPECT_EQ(out.Write("d", 1), ZC_E_HOSTIO);
    EXPECT_EQ(out.GetLastAnswer(), 5);
    // Nothing more is asked of the host once it has failed.
    EXPECT_EQ(out.Write("e", 1), ZC_E_HOSTIO);
    // Two good writes and the one that failed; the write after that never reached the host.
    EXPECT_EQ(log.calls, 3);
    EXPECT_EQ(out.Flush(), ZC_E_HOSTIO);
    EXPECT_EQ(out.Seek(0, ZC_SEEK_BEGIN), ZC_E_HOSTIO);

    HostLog readLog;
    readLog.answer = 1;
    g_host = &readLog;
    ZcCallbackStream in(HostRead, 0);
    uint8_t buf[3] = {1, 1, 1};
    EXPECT_EQ(in.Read(buf, 3), ZC_E_HOSTIO);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 3), Bytes({0, 0, 0}));
    EXPECT_EQ(in.Remaining(), -1);
    // The earlier failure decides this, not the size: with Remaining at -1 the length comparison
    // is skipped.
    EXPECT_EQ(in.Require(1000000), ZC_E_HOSTIO);
    g_host = nullptr;
}

TEST(FileStream, OpenFailuresAndEndOfFile) {
    ZcFileStream missing(TempPath("does_not_exist").c_str(), ZcFileMode::Load);
    EXPECT_EQ(missing.GetStatus(), ZC_E_CANNOTOPEN);
    // TempPath creates just the process folder, so the folder named here does not exist and no new
    // file can be made in it.
    ZcFileStream noFolder((TempPath("no_such_folder") + "/x.zcc").c_str(), ZcFileMode::Save);
    EXPECT_EQ(noFolder.GetStatus(), ZC_E_CANNOTOPEN);
    ZcFileStream empty("", ZcFileMode::Load);
    EXPECT_EQ(empty.GetStatus(), ZC_E_CANNOTOPEN);

    const std::string path = TempPath("eof");
    {
        ZcFileStream out(path.c_str(), ZcFileMode::Save);
        ASSERT_EQ(out.Write("abc", 3), ZC_OK);
        ASSERT_EQ(out.Commit(), ZC_OK);
    }
    ZcFileStream in(path.c_str(), ZcFileMode::Load);
    EXPECT_EQ(in.Remaining(), 3);
    char buf[4] = {};
    EXPECT_EQ(in.Read(buf, 3), ZC_OK);
    EXPECT_STREQ(buf, "abc");
    // Reading exactly three bytes was fine; the failure comes with the first byte past the end.
    EXPECT_EQ(in.Read(buf, 1), ZC_E_FILE);
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(in.GetStatus(), ZC_E_FILE);
    ::unlink(path.c_str());
}

TEST(FileStream, SaveReplacesTheTargetOnlyWhenCommitted) {
    const std::string path = TempPath("replace");
    {
        std::ofstream old(path, std::ios::binary);
        old << "old bytes";
    }
    ::chmod(path.c_str(), 0640);
    {
        // Destroyed without a commit: a save that never finished.
        ZcFileStream out(path.c_str(), ZcFileMode::Save);
        EXPECT_EQ(out.Write("new", 3), ZC_OK);
    }
    EXPECT_EQ(Slurp(path), "old bytes");
    {
        ZcFileStream out(path.c_str(), ZcFileMode::Save);
        EXPECT_EQ(out.Write("new", 3), ZC_OK);
        // Stands in for an error during the save. Commit must answer that same status and leave
        // the target alone.
        out.SetStatus(ZC_E_FILE);  // failed part-way
        EXPECT_EQ(out.Commit(), ZC_E_FILE);
    }
    EXPECT_EQ(Slurp(path), "old bytes");
    {
        ZcFileStream out(path.c_str(), ZcFileMode::Save);
        EXPECT_EQ(out.Write("new", 3), ZC_OK);
        // The write has succeeded, yet the target keeps its old content until Commit.
        EXPECT_EQ(Slurp(path), "old bytes");
        EXPECT_EQ(out.Commit(), ZC_OK);
    }
    EXPECT_EQ(Slurp(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The replacement is a new file, so the old file's mode, 0640, has to be carried over to it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::unlink(path.c_str());

    // Nothing is left beside the target.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        // Searching backwards from position 0 can match only at the start of the name, so this
        // tests for a prefix.
        EXPECT_EQ(entry.path().filename().string().rfind(".zcsave-", 0), std::string::npos) << entry.path();
    }
    // A target name at the length limit still saves.
    const std::string longName = TempPath(std::string(255, 'n').c_str());
    {
        // A temporary name made by lengthening this one would be over the limit, so the new file's
        // name must not depend on the target's length.
        ZcFileStream out(longName.c_str(), ZcFileMode::Save);
        EXPECT_EQ(out.Write("x", 1), ZC_OK);
        EXPECT_EQ(out.Commit(), ZC_OK);
    }
    EXPECT_EQ(Slurp(longName), "x");
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

TEST(FileStream, BorrowedFileGetsEveryByteAndStandsAfterWhatWasRead) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string big(20000, 'b');
    {
        ZcFileStream out(file);
        EXPECT_EQ(out.Write("head", 4), ZC_OK);
        EXPECT_EQ(out.Write(big.data(), static_cast<uint32_t>(big.size())), ZC_OK);  // larger than a block
        // Together these are less than one block of 8192, so bytes may still be pending when the
        // scope ends; the destructor must hand them on before the position is checked.
        for (int i = 0; i < 3000; ++i) EXPECT_EQ(out.Write("t", 1), ZC_OK);
    }
    EXPECT_EQ(std::ftell(file), 4 + 20000 + 3000);
    std::rewind(file);
    {
        ZcFileStream in(file);
        char head[5] = {};
        EXPECT_EQ(in.Read(head, 4), ZC_OK);
        EXPECT_STREQ(head, "head");
        EXPECT_EQ(in.Remaining(), 23000);
        EXPECT_EQ(in.Seek(10, ZC_SEEK_CURRENT), ZC_OK);  // from what was read, not how far it read ahead
        char b = 0;
        EXPECT_EQ(in.Read(&b, 1), ZC_OK);
        EXPECT_EQ(b, 'b');
        // Ten bytes skipped and one read since Remaining was 23000.
        EXPECT_EQ(in.Remaining(), 23000 - 11);
    }
    // The stream read ahead by blocks, but on destruction the file goes back to 15: four bytes of
    // head, ten skipped and one read.
    EXPECT_EQ(std::ftell(file), 4 + 11);
    // Reading exactly to the end is no failure; one byte more is.
    std::rewind(file);
    {
        ZcFileStream in(file);
        std::string all(23004, '\0');
        // Steps of 1000 do not divide a block of 8192, so some reads straddle two blocks, such as
        // the one from 8000 to 9000. The last step asks for the remaining 4 bytes.
        for (size_t at = 0; at < all.size(); at += 1000) {
            const uint32_t n = static_cast<uint32_t>(std::min<size_t>(1000, all.size() - at));
            ASSERT_EQ(in.Read(all.data() + at, n), ZC_OK) << at;
        }
        EXPECT_EQ(all.substr(0, 5), "headb");
        EXPECT_EQ(all.back(), 't');
        EXPECT_EQ(in.GetStatus(), ZC_OK);
        EXPECT_EQ(in.Remaining(), 0);
        char x = 1;
        EXPECT_EQ(in.Read(&x, 1), ZC_E_FILE);
    }
    std::fclose(file);
}
