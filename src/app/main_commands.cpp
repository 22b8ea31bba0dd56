/*
 * Turns the main window's commands into plain integer ids in the order of their buttons. Each id
 * is the enum's value, which is the button's control id.
 */
#include "app/main_commands.h"

std::vector<int> MainCommands()
{
    constexpr MainCommand kCommands[] = {
        MainCommand::Open,  MainCommand::Save, MainCommand::LoadPicture, MainCommand::SavePicture, MainCommand::Import,
        MainCommand::Send,  MainCommand::CancelSend, MainCommand::Clear, MainCommand::Exit, MainCommand::SpinPreview,
    };
    std::vector<int> ids;
    for (MainCommand command : kCommands)
        ids.push_back(static_cast<int>(command));
    return ids;
}
