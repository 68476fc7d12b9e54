#pragma once
// Image control: shows a picture (PNG with alpha) stretched proportionally and
// centred on a transparent background, without border or focus rectangle. Its context
// menu cuts, copies, pastes, deletes, loads and saves the shown picture; Ctrl+X,
// Ctrl+C, Ctrl+V and Del do the same while it has the focus.

#include <QImage>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;

class TcxImage : public QWidget {
    Q_OBJECT
public:
    TcxImage(QWidget* parent, const QString& name);
    // Shows `picture`. `finer`, when given, renders the same picture with more pixels
    // (its device pixel ratio set): on a screen with more than one device pixel per
    // pixel the control draws from that instead, asking for it the first time it is
    // drawn there. The picture itself is what is copied and saved.
    void setPicture(const QImage& picture, std::function<QImage()> finer = {});
    QImage picture() const { return picture_; }
    // Where the picture is drawn inside the control (empty without a picture).
    QRect pictureRect() const;

    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void Clear();
    // Replaces the picture by the one in `fileName`; a file that cannot be read as
    // a picture changes nothing and raises an error for the default error box.
    void LoadFromFile(const QString& fileName);
    // Writes the picture to `fileName` (PNG unless the name says otherwise); raises
    // an error when it cannot.
    void SaveToFile(const QString& fileName) const;

    // The context menu, built once; its entries are enabled as they apply when it opens.
    QMenu* contextMenu() const { return menu_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKeyPress(QKeyEvent* event);
    void updateMenu();
    void paint();
    // The finer picture scaled to the device pixels of `size` at `ratio`, kept for
    // the next paint; null without a finer picture.
    const QImage& finePictureFor(QSize size, qreal ratio);
    void load();
    void save();

    QImage picture_;
    std::function<QImage()> finer_;
    QImage fineScaled_;
    QMenu* menu_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
    QAction* load_;
    QAction* save_;
};
