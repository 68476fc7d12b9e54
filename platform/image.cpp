#include "platform/image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/events.h"
#include "platform/filedialogs.h"

namespace {

// The image control as screen readers see it: a picture, with its name and description
// (the control's accessible name and description), its size and place on screen.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(TcxImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override {
        return platform::guarded(QString(), [&] { return text(QAccessible::Description); });
    }
    QSize imageSize() const override {
        return platform::guarded(QSize(), [&] { return image()->pictureRect().size(); });
    }
    QPoint imagePosition() const override {
        return platform::guarded(
            QPoint(), [&] { return image()->mapToGlobal(image()->pictureRect().topLeft()); });
    }

private:
    TcxImage* image() const { return static_cast<TcxImage*>(widget()); }
};

QAccessibleInterface* accessibleImage(const QString& className, QObject* object) {
    return platform::guarded<QAccessibleInterface*>(nullptr, [&]() -> QAccessibleInterface* {
        auto* image = qobject_cast<TcxImage*>(object);
        if (image && className == QLatin1String(TcxImage::staticMetaObject.className()))
            return new AccessibleImage(image);
        return nullptr;
    });
}

// Raises "<what>: W × H pixels" when the header read by `reader` declares a picture
// whose decoded pixels pass the readers' allocation limit (QImageReader's 128 MB by
// default, reckoned as Qt reckons it). Qt's own readers refuse such a picture, some
// after inflating part of it; this says so before anything is decoded, and with the
// true reason.
void refuseTooLarge(QImageReader& reader, const QString& what) {
    const QSize size = reader.size();
    const int limitMegabytes = QImageReader::allocationLimit();
    if (!size.isValid() || limitMegabytes <= 0) return;
    const QImage::Format format = reader.imageFormat();
    const qint64 depth =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 bytesPerLine = (size.width() * depth + 31) / 32 * 4;
    if (bytesPerLine * size.height() <= qint64(limitMegabytes) * 1024 * 1024) return;
    throw std::runtime_error(QStringLiteral("%1: %2 \u00d7 %3 pixels")
                                 .arg(what)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .toStdString());
}

// The clipboard offered a picture that did not decode: raises an error that says so,
// too large when the first encoded picture it offers declares too many pixels.
[[noreturn]] void refusePastedPicture(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (!format.startsWith(QLatin1String("image/"))) continue;
        QByteArray bytes = data.data(format);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        refuseTooLarge(reader,
                       QStringLiteral("The picture on the clipboard is too large to be pasted"));
        break;
    }
    throw std::runtime_error("The picture on the clipboard cannot be read");
}

}  // namespace

TcxImage::TcxImage(QWidget* parent, const QString& name) : QWidget(parent), menu_(new QMenu(this)) {
    static const bool accessible = (QAccessible::installFactory(accessibleImage), true);
    Q_UNUSED(accessible);
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    menu_->setObjectName(name + QStringLiteral("_menu"));
    const auto entry = [this](const QString& text, const QString& id, void (TcxImage::*act)()) {
        QAction* a = menu_->addAction(text);
        a->setObjectName(id);
        connect(a, &QAction::triggered, this,
                [this, act] { platform::guarded([this, act] { (this->*act)(); }); });
        return a;
    };
    cut_ = entry(QStringLiteral("Cu&t"), QStringLiteral("cut"), &TcxImage::CutToClipboard);
    copy_ = entry(QStringLiteral("&Copy"), QStringLiteral("copy"), &TcxImage::CopyToClipboard);
    paste_ =
        entry(QStringLiteral("&Paste"), QStringLiteral("paste"), &TcxImage::PasteFromClipboard);
    delete_ = entry(QStringLiteral("&Delete"), QStringLiteral("delete"), &TcxImage::Clear);
    menu_->addSeparator();
    load_ = entry(QStringLiteral("&Load..."), QStringLiteral("load"), &TcxImage::load);
    save_ = entry(QStringLiteral("Save &As..."), QStringLiteral("save"), &TcxImage::save);
}

void TcxImage::setPicture(const QImage& picture, std::function<QImage()> finer) {
    picture_ = picture;
    finer_ = std::move(finer);
    fineScaled_ = QImage();
    update();
}

QRect TcxImage::pictureRect() const {
    if (picture_.isNull()) return {};
    QRect target(QPoint(), picture_.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    return target;
}

void TcxImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    platform::guarded([this] { paint(); });
}

void TcxImage::paint() {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = pictureRect();
    // Device pixels per pixel, as the painter maps them: the screen's ratio when drawn
    // on screen, a picture's own when the control is rendered into one.
    const qreal ratio = std::abs(painter.deviceTransform().m11());
    if (ratio > 1 && finer_) {
        const QImage& fine = finePictureFor(target.size(), ratio);
        if (!fine.isNull()) {
            painter.drawImage(target.topLeft(), fine);
            return;
        }
    }
    painter.drawImage(target, picture_);
}

// Scaled once by averaging, the finer picture is drawn pixel for pixel; the painter's
// own smoothing looks at four source pixels only and would lose detail when it
// shrinks by half or more.
const QImage& TcxImage::finePictureFor(QSize size, qreal ratio) {
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (!fineScaled_.isNull() && fineScaled_.size() == device &&
        fineScaled_.devicePixelRatio() == ratio)
        return fineScaled_;
    // Only the scaled picture is kept: the control keeps its size, and a move to a
    // screen of another density, when it happens, asks for the finer picture again.
    const QImage fine = finer_();
    if (fine.isNull()) {
        finer_ = nullptr;
        fineScaled_ = QImage();
    } else {
        fineScaled_ = fine.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fineScaled_.setDevicePixelRatio(ratio);
    }
    return fineScaled_;
}

void TcxImage::CutToClipboard() {
    CopyToClipboard();
    Clear();
}

void TcxImage::CopyToClipboard() {
    if (!picture_.isNull()) QGuiApplication::clipboard()->setImage(picture_);
}

void TcxImage::PasteFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) return;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) refusePastedPicture(*data);
    setPicture(image);
}

void TcxImage::Clear() { setPicture({}); }

void TcxImage::LoadFromFile(const QString& fileName) {
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    const QString file = QStringLiteral("The file \"%1\"").arg(QFileInfo(fileName).fileName());
    refuseTooLarge(reader, QStringLiteral("%1 holds a picture too large to be read").arg(file));
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(
            QStringLiteral("%1 cannot be read as a picture").arg(file).toStdString());
    setPicture(image);
}

void TcxImage::SaveToFile(const QString& fileName) const {
    if (picture_.isNull()) return;
    QImageWriter writer(fileName);
    if (QFileInfo(fileName).suffix().isEmpty()) writer.setFormat("png");
    if (!writer.write(picture_))
        throw std::runtime_error(QStringLiteral("The picture cannot be saved to \"%1\"")
                                     .arg(QFileInfo(fileName).fileName())
                                     .toStdString());
}

namespace {
QString pictureFilter() {
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}
}  // namespace

void TcxImage::load() {
    const QString fileName =
        platform::askOpenFileName(window(), QStringLiteral("Open"), pictureFilter());
    if (!fileName.isEmpty()) LoadFromFile(fileName);
}

void TcxImage::save() {
    const QString fileName = platform::askSaveFileName(window(), QStringLiteral("Save As"),
                                                       QStringLiteral("PNG picture (*.png)"));
    if (!fileName.isEmpty()) SaveToFile(fileName);
}

void TcxImage::updateMenu() {
    const bool has = !picture_.isNull();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    cut_->setEnabled(has);
    copy_->setEnabled(has);
    delete_->setEnabled(has);
    save_->setEnabled(has);
    paste_->setEnabled(data && data->hasImage());
    load_->setEnabled(true);
}

void TcxImage::contextMenuEvent(QContextMenuEvent* event) {
    platform::guarded([&] {
        updateMenu();
        menu_->popup(event->globalPos());
    });
    event->accept();
}

void TcxImage::keyPressEvent(QKeyEvent* event) {
    platform::guarded([&] { handleKeyPress(event); });
}

void TcxImage::handleKeyPress(QKeyEvent* event) {
    void (TcxImage::*act)() = nullptr;
    if (event->matches(QKeySequence::Cut))
        act = &TcxImage::CutToClipboard;
    else if (event->matches(QKeySequence::Copy))
        act = &TcxImage::CopyToClipboard;
    else if (event->matches(QKeySequence::Paste))
        act = &TcxImage::PasteFromClipboard;
    else if (event->matches(QKeySequence::Delete))
        act = &TcxImage::Clear;
    if (!act) {
        QWidget::keyPressEvent(event);
        return;
    }
    (this->*act)();
    event->accept();
}
