// What the file dialogs and file commands may do to the main window: read and set the file-name
// label and enable or disable its menu items. The main window implements it.
#pragma once

#include <QString>

enum class MenuItem {
    Print, Clear, Upon, Save, MonoFunction, DiFunction, TriFunction, X, Circle, Sphere, Opt
};

// The items that a new graph or an opened picture makes usable, in their order.
inline constexpr MenuItem kDocumentItems[] = {
    MenuItem::Print,       MenuItem::Upon,        MenuItem::Save, MenuItem::MonoFunction,
    MenuItem::DiFunction,  MenuItem::TriFunction, MenuItem::X,    MenuItem::Circle,
    MenuItem::Sphere,      MenuItem::Opt,
};

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual QString fileLabel() const = 0;
    virtual void setFileLabel(const QString& text) = 0;
    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
};
