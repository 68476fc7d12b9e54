#pragma once
// The masks of the masked fields as plain regular expressions (std::regex,
// ECMAScript), read from the mask text independently of the controls layer: a check
// for the mask model and the masked field in tests and fuzz targets.
//
// Only masks of the language are read: "\d" a digit, "\c" the character c, any other
// character but "(", ")", "?" and the blank itself; "(items)" a group, "?" after an
// item or group makes it optional; blanks separate items.

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace maskregex {

// Text assigned by the program: each character, first to last, is kept when the kept
// text followed by it is still the beginning of a complete text (`isPrefix`).
template <class IsPrefix>
std::u16string greedyFilter(const std::u16string& text, IsPrefix isPrefix) {
    std::u16string kept;
    for (char16_t c : text)
        if (isPrefix(kept + c)) kept += c;
    return kept;
}

class MaskRegex {
public:
    explicit MaskRegex(const std::u16string& mask) {
        std::vector<Element> elements = parse(mask);
        std::string complete;
        for (const Element& e : elements) complete += elementPattern(e);
        complete_ = std::regex(complete, std::regex::ECMAScript | std::regex::optimize);
        prefix_ = std::regex(prefixPattern(elements, 0),
                             std::regex::ECMAScript | std::regex::optimize);
    }

    bool isComplete(const std::u16string& text) const { return matches(text, complete_); }
    // Whether `text` is the beginning of some complete text.
    bool isPrefix(const std::u16string& text) const { return matches(text, prefix_); }
    std::u16string filter(const std::u16string& text) const {
        return greedyFilter(text, [this](const std::u16string& t) { return isPrefix(t); });
    }

private:
    struct Atom {
        bool digit;
        char16_t literal;
    };
    struct Element {
        std::vector<Atom> atoms;
        bool optional = false;
    };

    static std::vector<Element> parse(const std::u16string& mask) {
        std::vector<Element> elements;
        std::size_t i = 0;
        const auto blanks = [&] {
            while (i < mask.size() && mask[i] == u' ') ++i;
        };
        const auto atom = [&]() -> Atom {
            if (mask[i] == u'\\' && i + 1 < mask.size()) {
                i += 2;
                return mask[i - 1] == u'd' ? Atom{true, 0} : Atom{false, mask[i - 1]};
            }
            if (mask[i] == u'(' || mask[i] == u')' || mask[i] == u'?')
                throw std::invalid_argument("not a mask of the language");
            return Atom{false, mask[i++]};
        };
        for (blanks(); i < mask.size(); blanks()) {
            Element e;
            if (mask[i] == u'(') {
                ++i;
                for (blanks(); i < mask.size() && mask[i] != u')'; blanks()) e.atoms.push_back(atom());
                if (i == mask.size() || e.atoms.empty())
                    throw std::invalid_argument("not a mask of the language");
                ++i;
            } else {
                e.atoms.push_back(atom());
            }
            blanks();
            if (i < mask.size() && mask[i] == u'?') {
                e.optional = true;
                ++i;
            }
            elements.push_back(e);
        }
        return elements;
    }

    static std::string atomPattern(const Atom& a) {
        if (a.digit) return "[0-9]";
        if (a.literal >= 0x80) throw std::invalid_argument("only ASCII masks are read");
        const char c = char(a.literal);
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) return std::string("\\") + c;
        return std::string(1, c);
    }
    static std::string elementPattern(const Element& e) {
        std::string s;
        for (const Atom& a : e.atoms) s += atomPattern(a);
        return e.optional ? "(?:" + s + ")?" : s;
    }
    // Any beginning of an element's atoms, the empty one included.
    static std::string beginningPattern(const Element& e) {
        std::string s;
        for (auto a = e.atoms.rbegin(); a != e.atoms.rend(); ++a)
            s = "(?:" + atomPattern(*a) + s + ")?";
        return s;
    }
    // Any beginning of elements[k..]: it stops inside element k, or passes it whole.
    static std::string prefixPattern(const std::vector<Element>& elements, std::size_t k) {
        if (k == elements.size()) return "";
        return "(?:" + beginningPattern(elements[k]) + "|" + elementPattern(elements[k]) +
               prefixPattern(elements, k + 1) + ")";
    }

    static bool matches(const std::u16string& text, const std::regex& re) {
        std::string ascii;
        for (char16_t c : text) {
            if (c >= 0x80 || c == 0) return false;  // masks of ASCII characters only
            ascii += char(c);
        }
        return std::regex_match(ascii, re);
    }

    std::regex complete_;
    std::regex prefix_;
};

}  // namespace maskregex
