#pragma once
// The regular expression of a mask (tests/support/maskregex.h) as the fuzz targets'
// reference. Built apart, without the sanitizers and the coverage of the code under
// test: std::regex instrumented is many times slower, and its branches are no
// coverage worth steering the fuzzer by.

#include <map>
#include <memory>
#include <string>

namespace maskregex {
class MaskRegex;
}

class MaskReference {
public:
    // The reference of `mask`, kept for the masks met lately: building the expressions
    // is the slow part, and the fuzzer mostly mutates what follows the mask.
    static const MaskReference& of(const std::u16string& mask);

    explicit MaskReference(const std::u16string& mask);
    ~MaskReference();
    bool isPrefix(const std::u16string& text) const;
    bool isComplete(const std::u16string& text) const;
    std::u16string filter(const std::u16string& text) const;

private:
    std::unique_ptr<maskregex::MaskRegex> regex_;
    mutable std::map<std::u16string, bool> prefixes_;  // answers given, for the filter
};
