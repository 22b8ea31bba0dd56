/*
 * Maps the reason a project file was refused or not written to a language entry, and shows that
 * entry's text as an error. Entry 0 means the user is told nothing, so a refused Open and success
 * show no message box.
 */
#include "app/file_messages.h"

#include "app/lang_table.h"
#include "app/messages.h"
#include "app/vanecraft_app.h"

int ProjectFileMessage(ProjectFileError error)
{
    switch (error) {
    case ProjectFileError::Length:
        return kMsgFileLength;
    case ProjectFileError::Read:
        return kMsgFileRead;
    case ProjectFileError::Format:
        return kMsgWrongFormat;
    case ProjectFileError::Write:
        return kMsgWriteFileError;
    case ProjectFileError::None:
    case ProjectFileError::Open:
        break;
    }
    return 0;
}

void ShowProjectFileError(ProjectFileError error)
{
    if (const int entry = ProjectFileMessage(error))
        ShowError(CVanecraftApp::Instance().Text(entry));
}
