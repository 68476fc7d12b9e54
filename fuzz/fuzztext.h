#pragma once
// Fuzzer bytes as text: a byte below 0x80 is that character; a byte from 0x80 up
// joins the next byte into one UTF-16 code unit ((byte & 0x7F) << 8 | next), so any
// code unit, a lone surrogate included, can occur.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzztext {

inline std::u16string decode(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < 0x80 || i + 1 == size)
            text += char16_t(data[i]);
        else {
            text += char16_t(((data[i] & 0x7F) << 8) | data[i + 1]);
            ++i;
        }
    }
    return text;
}

// Reads the input a byte at a time; past its end every byte is 0.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A byte in [0, n).
    unsigned pick(unsigned n) { return n == 0 ? 0 : byte() % n; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzztext
