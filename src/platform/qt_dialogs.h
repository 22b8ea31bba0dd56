#pragma once

// Makes Qt's message boxes and file dialogs the program's standard ones. The windowed program calls
// it once its application object exists.
void UseQtDialogs();
