// The splash window: shown first, it gives way to the main window as soon as a character key is
// pressed or the mouse moves over the window itself (not over its labels).
#pragma once

#include <QImage>
#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // mainWindow is shown when the splash gives way; the splash deletes itself when closed.
    // The program shows the splash before it builds its main window and hands that over with
    // setMainWindow before the first key press or mouse move is handled.
    explicit frmSplash(QWidget* mainWindow = nullptr);
    void setMainWindow(QWidget* mainWindow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_KeyPress();
    void Form_MouseMove();

    QWidget* mainWindow_;
    QImage picture_;
};
