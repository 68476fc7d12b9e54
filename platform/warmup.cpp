#include "platform/warmup.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <system_error>
#include <thread>

namespace platform {
namespace {

// Joined at the latest when the program ends, however it ends.
struct WarmUp {
    std::thread thread;
    ~WarmUp() {
        if (thread.joinable()) thread.join();
    }
} warmUp;

void warm() noexcept {
    try {
        // A PNG's signature alone, named as PNG: the reader first asks every plug-in
        // whether it reads that format, which is what loads them, and reads no picture.
        QByteArray signature("\x89PNG\r\n\x1a\n", 8);
        QBuffer picture(&signature);
        picture.open(QIODevice::ReadOnly);
        QImageReader(&picture, "png").canRead();
    } catch (...) {
        // Short of memory: the first picture loads the plug-ins itself.
    }
}

}  // namespace

void beginWarmingUp() {
    if (warmUp.thread.joinable()) return;
    try {
        warmUp.thread = std::thread(warm);
    } catch (const std::system_error&) {
        // No thread to spare: the first picture loads the plug-ins itself.
    }
}

void finishWarmingUp() {
    if (warmUp.thread.joinable()) warmUp.thread.join();
}

}  // namespace platform
