#pragma once
// Standard input a line at a time and standard output in large blocks. Output is
// written out whenever input would have to be waited for, so an answer reaches a
// reader at the other end of a pipe before the command waits for the next line;
// answers always leave in the order of the lines.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class Output {
public:
    std::string& text() { return buffer_; }
    // Writes out what has gathered once it is large.
    void spill() {
        if (buffer_.size() >= kBlock) flush();
    }
    // Writes out everything gathered. False once a write has failed.
    bool flush();
    bool ok() const { return ok_; }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::string buffer_;
    bool ok_ = true;
};

class Input {
public:
    // Reads standard input; `output` is flushed before each read.
    explicit Input(Output& output);

    // The next line, without its "\n" and without a "\r" just before it. The last line
    // needs no "\n"; the first comes without the byte order mark an editor may put
    // before it. False at the end of input. The view lasts until the next call.
    bool next(std::string_view& line);
    // Whether reading stopped on an error rather than at the end.
    bool failed() const { return failed_; }

private:
    bool fill();

    Output& output_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;    // first byte of the current line
    std::size_t end_ = 0;      // end of the bytes read
    std::size_t scanned_ = 0;  // bytes from begin_ known to hold no "\n"
    bool eof_ = false;
    bool failed_ = false;
    bool first_ = true;
};

// Reads standard input as bytes (also on Windows), after writing out `output`: what is
// there, up to `size` bytes, waiting only when nothing is. 0 at the end, -1 on an error.
long readInput(Output& output, char* into, std::size_t size);

// Hands each line of standard input to `check` with its number, from 1. False when
// standard input could not be read: what was checked is written out first, then the
// error goes to standard error.
bool checkLines(Output& out,
                const std::function<void(std::string_view line, std::size_t n)>& check);

// The exit status of a command that checked many inputs: 2 when its output could not
// all be written, else 0 when every input was right and 1 when any was not.
int checkedStatus(Output& out, bool allRight);

}  // namespace cli
