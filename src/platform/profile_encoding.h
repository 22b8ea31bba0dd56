#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How the bytes of a settings file were read. The program writes UTF-16 little-endian behind the
// FF FE mark; a file made or saved by a text editor may come in any of the others.
enum class ProfileEncoding {
    Utf16LittleEndianMarked,
    Utf16BigEndianMarked,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf8,
    Windows1252,
};

struct DecodedProfile {
    std::u16string text;
    ProfileEncoding encoding;
    // The text is the file's own beyond doubt: a file behind a UTF-16 mark with no unit cut short,
    // or valid UTF-8. A UTF-16 order guessed without a mark, an 8-bit code page taken for the bytes
    // of no valid UTF-8, or a cut last unit are not.
    bool exact;
};

// Reads the text of a settings file. UTF-16 of either order is recognised by its mark or, without
// one, by its zero bytes (an ini file's section and key names are ASCII, which UTF-16 pads with
// zeros on one side and an 8-bit file never holds). Other bytes are UTF-8 when they are valid
// UTF-8 (a UTF-8 mark is skipped), and otherwise Windows-1252, the code page a text editor on a
// western Windows saves its 8-bit files in.
DecodedProfile DecodeProfileBytes(std::span<const std::uint8_t> bytes);

// The bytes the program writes: the FF FE mark, then the text as UTF-16 little-endian.
std::vector<std::uint8_t> EncodeProfileText(std::u16string_view text);
