#include "cli/io.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/konzola.h"

namespace cli {

bool Output::flush() {
    if (!buffer_.empty() && ok_) {
        ok_ = konzola::pisi(stdout, buffer_);
    }
    buffer_.clear();
    ok_ = std::fflush(stdout) == 0 && ok_;
    return ok_;
}

// 64 KiB to start: a pipe hands over no more at a time, and a larger block would cost
// its pages at every start; a longer line doubles it.
Input::Input(Output& output) : output_(output), buffer_(1 << 16) {}

bool Input::fill() {
    // Keep the unfinished line, at the front; a line longer than the buffer doubles it.
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    const long n = readInput(output_, buffer_.data() + end_, buffer_.size() - end_);
    if (n <= 0) {
        eof_ = true;
        failed_ = n < 0;
        return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
}

bool Input::next(std::string_view& line) {
    for (;;) {
        const char* from = buffer_.data() + begin_;
        const std::size_t held = end_ - begin_;
        const auto* nl =
            static_cast<const char*>(std::memchr(from + scanned_, '\n', held - scanned_));
        std::size_t length;
        if (nl) {
            length = static_cast<std::size_t>(nl - from);
        } else if (eof_ || !fill()) {
            if (begin_ == end_) return false;
            length = end_ - begin_;  // the last line, without its "\n"
        } else {
            scanned_ = held;
            continue;
        }
        line = std::string_view(buffer_.data() + begin_, length);
        begin_ += nl ? length + 1 : length;
        scanned_ = 0;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (first_ && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        first_ = false;
        return true;
    }
}

long readInput(Output& output, char* into, std::size_t size) {
    output.flush();
#ifdef _WIN32
    // Lines end where the bytes say; a "\r\n" is taken apart by the reader.
    static const int binary = _setmode(0, _O_BINARY);
    (void)binary;
#endif
    return konzola::citaj(into, size);
}

bool checkLines(Output& out, const std::function<void(std::string_view, std::size_t)>& check) {
    Input in(out);
    std::string_view line;
    for (std::size_t n = 1; in.next(line); ++n) check(line, n);
    if (!in.failed()) return true;
    out.flush();
    konzola::greska("standardni ulaz se ne može čitati");
    return false;
}

int checkedStatus(Output& out, bool allRight) {
    if (!out.flush()) return 2;
    return allRight ? 0 : 1;
}

}  // namespace cli
