// Random bytes as a picture file, loaded by the image control: it either shows a
// picture the reader decoded, or raises the error that names the file and changes
// nothing. Memory stays within the readers' allocation limit (128 MB of pixels), so
// a run with libFuzzer's default -rss_limit_mb=2048 also catches a reader that
// decodes past it.
//
// Input: the file's bytes.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/vcl.h"

namespace {

QTemporaryDir* folder;
TcxImage* image;
QImage shown;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "pictures: %s: %s\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends with exit(), after which Qt's own globals are gone.
    new TApplication(*argc, *argv);
    folder = new QTemporaryDir;
    image = new TcxImage(nullptr, QStringLiteral("img"));
    shown = QImage(3, 2, QImage::Format_ARGB32);
    shown.fill(Qt::red);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("slika.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fail("cannot write", path.toStdString());
    file.close();

    image->setPicture(shown);
    try {
        image->LoadFromFile(path);
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        if (message.rfind("The file \"slika.png\" ", 0) != 0) fail("unexpected error", message);
        if (image->picture().cacheKey() != shown.cacheKey()) fail("refused, yet changed", message);
        return 0;
    }
    if (image->picture().isNull()) fail("loaded nothing without an error", std::to_string(size));
    return 0;
}
