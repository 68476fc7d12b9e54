#pragma once
// Image control: shows a picture (PNG with alpha) stretched proportionally and
// centred on a transparent background, without border or focus rectangle. Its context
// menu cuts, copies, pastes, deletes, loads and saves the shown picture.

#include <QImage>
#include <QWidget>

class TcxImage : public QWidget {
    Q_OBJECT
public:
    TcxImage(QWidget* parent, const QString& name);
    void setPicture(const QImage& picture);
    QImage picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage picture_;
};
