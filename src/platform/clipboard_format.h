#pragma once

#include <QString>

// The MIME type under which a clipboard format registered by name travels. On Windows Qt
// registers exactly the named format for it, so blocks are exchanged with other programs there;
// elsewhere it is a private type of the program.
inline QString ClipboardFormatMime(const char* name)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1String(name));
}
