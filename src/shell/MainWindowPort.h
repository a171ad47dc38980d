// What the file dialogs and file commands may do to the main window: read and set the file-name
// label and enable or disable its menu items. The main window implements it.
#pragma once

#include <QString>

enum class MenuItem {
    Print, Clear, Upon, Save, MonoFunction, DiFunction, TriFunction, X, Circle, Sphere, Opt
};

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
};
