#pragma once
// Image control: shows a picture (PNG with alpha) stretched proportionally and
// centred on a transparent background, without border or focus rectangle. Its context
// menu cuts, copies, pastes, deletes, loads and saves the shown picture; Ctrl+X,
// Ctrl+C, Ctrl+V and Del do the same while it has the focus.

#include <QImage>
#include <QWidget>

class QAction;
class QMenu;

class TcxImage : public QWidget {
    Q_OBJECT
public:
    TcxImage(QWidget* parent, const QString& name);
    void setPicture(const QImage& picture);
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
    void load();
    void save();

    QImage picture_;
    QMenu* menu_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
    QAction* load_;
    QAction* save_;
};
