// The widget pctFigure: shows the canvas image 1:1 inside a sunken 3-D border. It only shows;
// all drawing goes to the Canvas.
#pragma once

#include <QFrame>

class Canvas;

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(Canvas& canvas, QWidget* parent = nullptr);
    ~PictureBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void canvasChanged();

    Canvas& canvas_;
};
