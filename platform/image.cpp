#include "platform/image.h"

#include <QPainter>

TcxImage::TcxImage(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TcxImage::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TcxImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.drawImage(target, picture_);
}

void TcxImage::contextMenuEvent(QContextMenuEvent*) {}
