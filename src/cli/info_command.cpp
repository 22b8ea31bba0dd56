#include "cli/info_command.h"

#include "cli/project_reading.h"
#include "model/screen_set.h"

ExitStatus RunInfo(const QString& project, CliContext& context)
{
    const ReadProject read = ReadProjectFile(project, context.err);
    if (read.status != ExitStatus::Ok)
        return read.status;
    context.out << "valid: yes\n"
                << "screens: " << read.screens->m_nCount << '\n'
                << "direction: " << (read.counterClockwise ? "counter-clockwise" : "clockwise") << '\n'
                << "bytes: " << read.length << '\n';
    return ExitStatus::Ok;
}
