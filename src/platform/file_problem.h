#pragma once

#include <QSize>

#include <filesystem>
#include <string>

// What a path names, links followed.
enum class FileKind {
    // Nothing there, or nothing the system lets this user look at (opening it then tells why).
    Missing,
    Regular,
    Folder,
    Fifo,
    CharacterDevice,
    BlockDevice,
    Socket,
    // Anything else the system has (a door, a whiteout).
    Special,
};

FileKind KindOf(const std::filesystem::path& path);

// Why a file the user named could not be read or written. Default-constructed: no problem.
struct FileProblem {
    enum class Cause {
        None,
        // The path names something that is not a file (`kind`): it is neither opened nor replaced.
        NotRegular,
        // The system refused: `text` is its own description of the error.
        System,
        // The file holds nothing at all.
        Empty,
        // The file holds no picture any installed decoder reads.
        NotPicture,
        // The file's length is not that of a screen's picture file (.PIC).
        NotScreenPicture,
        // The file ends before the picture it holds does.
        CutShort,
        // The decoder found the picture damaged: `text` is what it reported, when it said anything.
        Damaged,
        // The picture has `size` pixels, more than an import takes (kMaxPictureSide in each direction).
        TooLarge,
    };

    Cause cause = Cause::None;
    FileKind kind = FileKind::Regular;
    std::u16string text;
    QSize size;

    bool Ok() const { return cause == Cause::None; }

    static FileProblem NotRegular(FileKind kind) { return {Cause::NotRegular, kind, {}, {}}; }
    static FileProblem System(std::u16string text) { return {Cause::System, FileKind::Regular, std::move(text), {}}; }
    // The system's text of an error number.
    static FileProblem SystemError(int number);
    static FileProblem Of(Cause cause, std::u16string text = {}) { return {cause, FileKind::Regular, std::move(text), {}}; }
    static FileProblem TooLargePicture(QSize size) { return {Cause::TooLarge, FileKind::Regular, {}, size}; }
};

// The largest picture an import takes, in either direction.
constexpr int kMaxPictureSide = 16384;
