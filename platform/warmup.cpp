#include "platform/warmup.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QThread>
#include <memory>
#include <new>

namespace platform {
namespace {

// A thread of Qt's own: Qt objects are made on it, and Qt's records of a thread it did
// not start are not safe to take down on every system (a plain std::thread that had
// used them crashed on its way out under Windows).
// Waited for at the latest when the program ends, however it ends.
struct WarmUp {
    std::unique_ptr<QThread> thread;
    ~WarmUp() {
        if (thread) thread->wait();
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
    if (warmUp.thread) return;
    try {
        warmUp.thread.reset(QThread::create(warm));
        // Without a thread to spare it does not start, and the first picture loads the
        // plug-ins itself.
        warmUp.thread->start();
    } catch (const std::bad_alloc&) {
        warmUp.thread.reset();
    }
}

void finishWarmingUp() {
    if (!warmUp.thread) return;
    warmUp.thread->wait();
    warmUp.thread.reset();
}

}  // namespace platform
