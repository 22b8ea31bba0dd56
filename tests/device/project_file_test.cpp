/*
 * Tests for loading and saving project files. CheckProjectFile must accept or refuse a file by its
 * length, screen count and header bytes, and must leave the saved image and the screen set as they
 * were. ReadProjectImage must read exactly the length it is given. A save followed by an open must
 * give back the same bytes, and a failed save must keep the previous file. IsModified must compare
 * the rebuilt image with the saved one. Each test gets a fresh fixture with a temporary folder,
 * the images and a screen set.
 */
#include "device/project_images.h"

#include "screen_fixtures.h"

#include "support/file_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the first `length` bytes of the image so they can be compared with a file's bytes;
// `length` must not be more than the buffer holds.
Bytes ImageBytes(const ImageBuffer& image, std::size_t length)
{
    return Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length));
}

struct ProjectFileTest : ::testing::Test {
    TempDir folder;
    ProjectImages images;
    CCBmpData set;

    // Gives the window a saved state to compare with: two random screens, clockwise.
    ImageBuffer KeepSomeSavedState()
    {
        // A fixed seed gives the same screens on every run, and keeping the working image as saved
        // makes the saved image match exactly these two screens.
        FillRandomScreens(set, 2, 5);
        images.BuildWorkingImage(set, false);
        images.KeepWorkingAsSaved();
        return images.SavedImage();
    }
};

struct FileCase {
    const char* what;
    std::size_t length;
    // Written into byte 128 of the file, but only when the file is longer than 128 bytes.
    std::uint8_t count;
    std::size_t changedFrom, changedTo; // header bytes given other values
    ProjectFileError expected;
};

class ProjectFileCheck : public ProjectFileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ProjectFileCheck, AcceptsOrRefusesWithItsReasonAndKeepsTheSavedState)
{
    const FileCase& c = GetParam();
    Bytes file(c.length, 0);
    // Files shorter than the header get only part of the template; every byte after what is copied
    // stays zero.
    std::copy_n(kImageHeaderTemplate.begin(), std::min(c.length, kImageHeaderTemplate.size()), file.begin());
    if (c.length > 128)
        file[128] = c.count;
    // XOR with 0x5A changes every byte in the range; a range such as 0..0 is empty and changes
    // nothing.
    for (std::size_t i = c.changedFrom; i < c.changedTo; ++i)
        file[i] ^= 0x5A;
    const auto path = folder.Path("project.Bin");
    WriteBytes(path, file);
    // The saved state is set only after the file is written, so the checks below show that
    // checking a file touches neither the saved image nor the set.
    const ImageBuffer saved = KeepSomeSavedState();
    const Bytes screensBefore = PackedScreens(set);

    EXPECT_EQ(images.CheckProjectFile(path), c.expected);

    EXPECT_TRUE(images.SavedImage() == saved);
    EXPECT_EQ(PackedScreens(set), screensBefore);
    // Only an accepted file fills the working image, so only then are its length, bytes and screen
    // count compared with the file.
    if (c.expected == ProjectFileError::None) {
        EXPECT_EQ(images.ImageLength(), static_cast<int>(c.length));
        EXPECT_EQ(ImageBytes(images.WorkingImage(), c.length), file);
        EXPECT_EQ(LoadDeviceImage(set, images.WorkingImage()), c.count);
        EXPECT_EQ(set.m_nCount, c.count);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectFileCheck,
    ::testing::Values(
        FileCase{"empty", 0, 0, 0, 0, ProjectFileError::Length},
        FileCase{"one byte short of a header", 255, 0, 0, 0, ProjectFileError::Length},
        FileCase{"header of an empty set", 256, 0, 0, 0, ProjectFileError::None},
        FileCase{"one byte longer than the buffer", 65536, 0, 0, 0, ProjectFileError::Length},
        FileCase{"as long as the buffer, 21 screens", 65535, 21, 0, 0, ProjectFileError::None},
        FileCase{"22 screens", 65535, 22, 0, 0, ProjectFileError::Format},
        FileCase{"3 screens in 9000 bytes", 9000, 3, 0, 0, ProjectFileError::Format},
        FileCase{"3 screens exactly", 9472, 3, 0, 0, ProjectFileError::None},
        FileCase{"offset of screen 0 wrong", 3328, 1, 16, 17, ProjectFileError::Format},
        FileCase{"offset of screen 11 wrong", 3328, 1, 39, 40, ProjectFileError::Format},
        FileCase{"offsets of screens 12..20 wrong", 3328, 1, 40, 58, ProjectFileError::None},
        FileCase{"other header bytes set", 3328, 1, 0, 16, ProjectFileError::None}),
    [](const auto& info) {
        // Keeps only the letters and digits of the description, because gtest parameter names
        // allow no spaces. For example, "22 screens" becomes "22screens".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST_F(ProjectFileTest, AFileThatCannotBeOpenedIsRefusedWithoutAReason)
{
    EXPECT_EQ(images.CheckProjectFile(folder.Path("missing.Bin")), ProjectFileError::Open);
    // A directory with a project name cannot be read as a file, so it fails with Open just as a
    // missing file does.
    std::filesystem::create_directory(folder.Path("folder.Bin"));
    EXPECT_EQ(images.CheckProjectFile(folder.Path("folder.Bin")), ProjectFileError::Open);
}

TEST_F(ProjectFileTest, NoMoreBytesAreReadThanTheFileLengthAndFewerAreAReadError)
{
    // 4000 bytes: the header, a count of 1 at byte 128, then 0x77 filler, so any byte read past
    // the given length would be visible.
    Bytes file(kImageHeaderTemplate.begin(), kImageHeaderTemplate.end());
    file.resize(4000, 0x77);
    file[128] = 1;
    std::istringstream longer(std::string(file.begin(), file.end()));
    ImageBuffer image;

    EXPECT_EQ(ReadProjectImage(longer, 3328, image), ProjectFileError::None);
    EXPECT_EQ(image[3327], 0x77);
    EXPECT_EQ(image[3328], 0) << "bytes past the length stay out of the image";

    // The stream ends at 3000 bytes, before the 3328 asked for.
    std::istringstream shorter(std::string(file.begin(), file.begin() + 3000));
    EXPECT_EQ(ReadProjectImage(shorter, 3328, image), ProjectFileError::Read);
}

TEST_F(ProjectFileTest, SavingAndOpeningGivesTheSameBytesAndNothingCountsAsModified)
{
    // Both turning directions are tried: 4 screens clockwise and all 21 counter-clockwise.
    for (bool counterClockwise : {false, true}) {
        FillRandomScreens(set, counterClockwise ? 21 : 4, 9);
        const auto path = folder.Path("round.Bin");

        ASSERT_TRUE(images.SaveProjectFile(path, set, counterClockwise).Ok());
        const Bytes written = ReadBytes(path);
        ASSERT_EQ(written.size(), ImageLength(set.m_nCount));
        EXPECT_EQ(written, ImageBytes(images.WorkingImage(), written.size()));
        EXPECT_TRUE(images.SavedImage() == images.WorkingImage());

        ProjectImages reopened;
        CCBmpData loaded;
        ASSERT_EQ(reopened.CheckProjectFile(path), ProjectFileError::None);
        LoadDeviceImage(loaded, reopened.WorkingImage());
        // Keeping the working image as saved, as opening a project does, makes IsModified compare
        // against the image just loaded.
        reopened.KeepWorkingAsSaved();
        EXPECT_EQ(ImageTurnsCounterClockwise(reopened.WorkingImage()), counterClockwise);
        EXPECT_EQ(PackedScreens(loaded), PackedScreens(set));
        EXPECT_FALSE(reopened.IsModified(loaded, counterClockwise));
        EXPECT_TRUE(reopened.IsModified(loaded, !counterClockwise)) << "the direction is part of the image";
    }
}

// 21 screens fail half-way through the writes; one screen (3 328 bytes) fits in a file's write
// buffer and fails only where the last of it is written.
TEST_F(ProjectFileTest, ASaveThatFailsHalfWayOrAtItsLastWriteKeepsThePreviousFileAndTheSavedState)
{
    struct Case {
        int screens;
        rlim_t limit;
    };
    // One screen of 3328 bytes is tried against a limit well below its size and against one byte
    // short of it.
    for (const Case c : {Case{21, 8192}, Case{1, 2048}, Case{1, 3327}}) {
        const auto path = folder.Path("kept.Bin");
        FillRandomScreens(set, 2, 2);
        ASSERT_TRUE(images.SaveProjectFile(path, set, false).Ok());
        const Bytes previous = ReadBytes(path);
        const ImageBuffer saved = images.SavedImage();

        FillRandomScreens(set, c.screens, 3);
        {
            // The limit is scoped to this block, so the reads and saves after it are not limited
            // by it.
            const FileSizeLimit diskFullAfter(c.limit);
            EXPECT_FALSE(images.SaveProjectFile(path, set, false).Ok()) << c.screens << " screens";
        }

        EXPECT_EQ(ReadBytes(path), previous) << c.screens << " screens, limit " << c.limit;
        EXPECT_EQ(EntriesBeside(path), 1u) << "no part-written file is left beside the project";
        EXPECT_TRUE(images.SavedImage() == saved);
        // The new screens were never saved, so the set still counts as modified.
        EXPECT_TRUE(images.IsModified(set, false));
    }
}

TEST_F(ProjectFileTest, ASaveIntoAFolderThatDoesNotExistFails)
{
    const ImageBuffer saved = KeepSomeSavedState();
    // Two folder levels that do not exist; the save fails before any saved state changes.
    EXPECT_FALSE(images.SaveProjectFile(folder.Path("no/such/folder.Bin"), set, false).Ok());
    EXPECT_TRUE(images.SavedImage() == saved);
}

TEST_F(ProjectFileTest, ModifiedMeansTheRebuiltImageDiffersFromTheSavedOne)
{
    KeepSomeSavedState();
    EXPECT_FALSE(images.IsModified(set, false));

    // One pixel of screen 1 is enough to make the rebuilt image differ from the saved one.
    SetPixel(set, 1, 100, 10, LedPalette[3]);
    EXPECT_TRUE(images.IsModified(set, false));

    set.SetCount(0);
    EXPECT_FALSE(images.IsModified(set, false)) << "an empty set never asks to be saved";
}

} // namespace
