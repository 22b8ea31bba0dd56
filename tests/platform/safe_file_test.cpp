/*
 * Tests WriteFileSafely, which replaces a file's bytes and returns a FileProblem whose Ok tells
 * whether it worked. Before each test the fixture writes a 1000-byte Pattern to kept.bin. Each
 * test then tries a write past some obstacle: a size limit from FileSizeLimit, a folder made
 * read-only in a child by WriteInReadOnlyFolder, a missing folder, or a special file. On failure
 * the old bytes must remain, and EntriesBeside must show that nothing else was left in the folder.
 * With InPlaceFallback::WhenNoTemporaryFile the file may be written over in place when no
 * temporary file can be made.
 */
#include "platform/safe_file.h"

#include "support/file_fixtures.h"
#include "support/read_only_folder.h"
#include "support/special_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte i is seed + 7i, wrapping at 256, so seed 1 gives 1, 8, 15, and so on; different sizes or
// seeds give different contents.
Bytes Pattern(std::size_t size, std::uint8_t seed)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

class SafeFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path path = dir.Path("kept.bin");
    Bytes previous = Pattern(1000, 1);

    // Every test starts with the same 1000 known bytes, so a failed write is checked by comparing
    // against previous.
    void SetUp() override { WriteBytes(path, previous); }
};

// Data that fits in the file's write buffer fails only when the buffer would be written out at the
// end; larger data fails half-way through the writes.
TEST_F(SafeFileTest, AWriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile)
{
    struct Case {
        std::size_t size;
        rlim_t limit;
    };
    // A limit of 3327 is one byte below the 3328-byte data, so only the very last byte is refused.
    // Each limit is lifted when diskFullAfter leaves its block, before the file is read back.
    for (const Case c : {Case{3328, 2048}, Case{3328, 3327}, Case{40000, 8192}}) {
        {
            const FileSizeLimit diskFullAfter(c.limit);
            EXPECT_FALSE(WriteFileSafely(path, Pattern(c.size, 2)).Ok()) << c.size << " bytes, limit " << c.limit;
        }
        EXPECT_EQ(ReadBytes(path), previous) << c.size << " bytes, limit " << c.limit;
        EXPECT_EQ(EntriesBeside(path), 1u) << "no part-written file is left beside the target";
    }
    // With no limit the same size succeeds, so the failures above came from the limit.
    ASSERT_TRUE(WriteFileSafely(path, Pattern(3328, 3)).Ok());
    EXPECT_EQ(ReadBytes(path), Pattern(3328, 3));
}

// Root ignores folder permissions: the writes run in a child that gives up root first.
TEST_F(SafeFileTest, AReadOnlyFolderIsWrittenInPlaceOnlyWhenAllowed)
{
    const Bytes next = Pattern(3000, 4);
    // Each call writes the same bytes from a child in which the folder is read-only; only the
    // fallback differs.
    const auto write = [&](InPlaceFallback fallback) {
        return WriteInReadOnlyFolder(dir.Path(""), [&] { return WriteFileSafely(path, next, fallback).Ok(); });
    };
    // Never forbids writing in place, and no temporary file can be made, so the write fails.
    const ChildWrite refused = write(InPlaceFallback::Never);
    if (refused == ChildWrite::CannotDropRoot)
        GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(refused, ChildWrite::Failed);
    EXPECT_EQ(ReadBytes(path), previous);

    // With the fallback allowed, the write goes in place and leaves no other entry.
    EXPECT_EQ(write(InPlaceFallback::WhenNoTemporaryFile), ChildWrite::Written);
    EXPECT_EQ(ReadBytes(path), next);
    EXPECT_EQ(EntriesBeside(path), 1u);

    const Bytes shorter = Pattern(10, 5);
    // A shorter write must cut the file to 10 bytes rather than leave the old tail behind it.
    EXPECT_EQ(WriteInReadOnlyFolder(dir.Path(""), [&] { return WriteFileSafely(path, shorter, InPlaceFallback::WhenNoTemporaryFile).Ok(); }),
              ChildWrite::Written);
    EXPECT_EQ(ReadBytes(path), shorter) << "the file is cut to its new length";
}

TEST_F(SafeFileTest, AFailedWriteInPlacePutsTheOldBytesBack)
{
    // The extra 2048 caps the file size in the child, so the 3328-byte write in place fails part
    // way.
    const auto result = WriteInReadOnlyFolder(
        dir.Path(""), [&] { return WriteFileSafely(path, Pattern(3328, 6), InPlaceFallback::WhenNoTemporaryFile).Ok(); }, 2048);
    if (result == ChildWrite::CannotDropRoot)
        GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(result, ChildWrite::Failed);
    // The old 1000 bytes are back even though the write in place had already begun.
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(EntriesBeside(path), 1u);
}

TEST_F(SafeFileTest, NoFallbackWhereThereIsNoFileOrNoFolder)
{
    // A missing folder fails even with the fallback allowed.
    EXPECT_FALSE(WriteFileSafely(dir.Path("no/such/folder.bin"), previous, InPlaceFallback::WhenNoTemporaryFile).Ok());
    const auto fresh = dir.Path("fresh.bin");
    // A file that does not exist yet is not created in a read-only folder either.
    const ChildWrite created = WriteInReadOnlyFolder(
        dir.Path(""), [&] { return WriteFileSafely(fresh, previous, InPlaceFallback::WhenNoTemporaryFile).Ok(); });
    if (created == ChildWrite::CannotDropRoot)
        GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(created, ChildWrite::Failed);
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// Renaming the temporary file over a device node made as root would put a file in its place.
TEST_F(SafeFileTest, WhatIsNotAFileIsRefusedAndLeftAsItWas)
{
    // MakeSpecialFiles gives one entry of each kind that is not a regular file. Under both
    // fallback settings each must be refused with NotRegular, have its kind reported, and stay in
    // place.
    for (const SpecialFile& special : MakeSpecialFiles(dir.Path(""), "target")) {
        for (const InPlaceFallback fallback : {InPlaceFallback::Never, InPlaceFallback::WhenNoTemporaryFile}) {
            const FileProblem problem = WriteFileSafely(special.path, previous, fallback);
            EXPECT_EQ(problem.cause, FileProblem::Cause::NotRegular) << special.path;
            EXPECT_EQ(problem.kind, special.kind) << special.path;
            EXPECT_TRUE(StillThere(special)) << special.path;
        }
    }
    EXPECT_EQ(ReadBytes(path), previous);

    const auto link = dir.Path("link.bin");
    // A symbolic link to a regular file is allowed. The bytes go to the file it points at, and the
    // link itself stays.
    std::filesystem::create_symlink(path, link);
    ASSERT_TRUE(WriteFileSafely(link, Pattern(50, 7)).Ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "a link to a file is written through";
    EXPECT_EQ(ReadBytes(path), Pattern(50, 7));
}

TEST_F(SafeFileTest, AFailureSaysWhatTheSystemSaid)
{
    // Failures that come from the system carry text, which is checked only for being non-empty.
    const FileProblem missingFolder = WriteFileSafely(dir.Path("no/such/folder.bin"), previous);
    EXPECT_EQ(missingFolder.cause, FileProblem::Cause::System);
    EXPECT_FALSE(missingFolder.text.empty());
    // This limit holds to the end of the test, so the 3328-byte write fails against 100 bytes.
    const FileSizeLimit diskFullAfter(100);
    const FileProblem full = WriteFileSafely(path, Pattern(3328, 2));
    EXPECT_EQ(full.cause, FileProblem::Cause::System);
    EXPECT_FALSE(full.text.empty());
}

} // namespace
