#pragma once

class QFileDialog;
struct FileDialogRequest;

// Makes Qt's message boxes and file dialogs the program's standard ones. The windowed program calls
// it once its application object exists.
void UseQtDialogs();

// Sets the dialog up as the request asks: its title, kind, file types (showing the kind of the file
// it starts at) and that file.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
