#pragma once

#include <string>
#include <string_view>

// The answers a message box can give, with the values of the Windows message box results.
enum MessageResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
};

enum class MessageIcon { Warning, Error, Information, Question };

enum class MessageButtons { Ok, YesNo, YesNoCancel };

// Where the program's message boxes go. The windowed program shows them with Qt (UseQtDialogs); a
// program without windows writes their texts to the error output; a test installs its own to read
// the texts and give the answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual int Show(MessageIcon icon, MessageButtons buttons, std::u16string_view text) = 0;
};

// The message boxes in use; the standard ones unless others are installed.
MessageBoxes& CurrentMessageBoxes();

// Installs the given message boxes (null puts the standard ones back) and returns the ones that
// were in use.
MessageBoxes* InstallMessageBoxes(MessageBoxes* boxes);

// Makes the given message boxes the standard ones, in use unless others are installed.
void SetStandardMessageBoxes(MessageBoxes& boxes);
