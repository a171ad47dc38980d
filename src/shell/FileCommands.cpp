#include "FileCommands.h"

// Placeholders until the file dialogs exist.
bool RunSaveDialog(AppState&, Canvas&, MainWindowPort&, QWidget*) { return false; }
void RunOpenDialog(AppState&, Canvas&, MainWindowPort&, QWidget*) {}
bool OverwriteSave(AppState&, Canvas&, MainWindowPort&, QWidget*) { return false; }
void PrintWindow(QWidget*) {}
