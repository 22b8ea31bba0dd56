#include "app/file_messages.h"

#include "app/lang_table.h"
#include "app/messages.h"
#include "app/vanecraft_app.h"

namespace {

// The message entry of a refusal; 0 when the user is not told.
int MessageOf(ProjectFileError error)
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

} // namespace

void ShowProjectFileError(ProjectFileError error)
{
    if (const int entry = MessageOf(error))
        ShowError(CVanecraftApp::Instance().Text(entry));
}
