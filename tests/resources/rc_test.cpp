// The Windows resource script, compiled with the MinGW resource compiler and
// read back from the .res file: icon group, version information, manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads little-endian, low byte first: bytes 0x34 0x12 give 0x1234. b.at throws std::out_of_range
// past the end, so a short or truncated .res ends the test with an exception instead of reading
// beyond the buffer.
std::uint16_t u16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
// Two 16-bit halves, low half first: bytes 01 00 02 00 give 0x00020001.
std::uint32_t u32(const Bytes& b, std::size_t at) {
    return u16(b, at) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}
// Rounds up to the next multiple of four: 5 gives 8, 8 stays 8, 0 stays 0.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// A resource type or name: a number or a string.
struct Id {
    std::optional<std::uint16_t> number;
    std::u16string name;
    bool operator<(const Id& o) const {
        // Gives std::map a strict order. An empty optional sorts before any number, so named ids
        // come before numbered ones; names decide only when the numbers, or their absence, are
        // equal.
        return number != o.number ? number < o.number : name < o.name;
    }
};

Id numbered(std::uint16_t n) { return {n, {}}; }
Id named(std::u16string s) { return {std::nullopt, std::move(s)}; }

// Reads an ordinal or a zero-terminated UTF-16 string at `at`, moving past it.
Id readId(const Bytes& b, std::size_t& at) {
    // 0xFFFF marks an ordinal: the number is in the next 16 bits, four bytes in all.
    if (u16(b, at) == 0xFFFF) {
        Id id{u16(b, at + 2), {}};
        at += 4;
        return id;
    }
    Id id;
    id.name = u"";  // a string name, even if empty
    // Reads up to the zero code unit; the next line steps past that terminator.
    for (; u16(b, at) != 0; at += 2) id.name += static_cast<char16_t>(u16(b, at));
    at += 2;
    return id;
}

struct Resource {
    std::uint16_t language;
    Bytes data;
};

using Resources = std::map<std::pair<Id, Id>, Resource>;

// The .res format: one header (data size, header size, type, name, ...,
// language, ...) and the data per resource, each aligned to four bytes.
Resources parseRes(const Bytes& b) {
    Resources out;
    std::size_t at = 0;
    // 32 bytes is the smallest header, one with numbered type and name. Fewer bytes left are
    // treated as trailing padding.
    while (at + 32 <= b.size()) {
        const std::uint32_t dataSize = u32(b, at);
        const std::uint32_t headerSize = u32(b, at + 4);
        std::size_t p = at + 8;
        const Id type = readId(b, p);
        const Id name = readId(b, p);
        p = align4(p);
        // After the aligned names come a four-byte field and a two-byte field, so the language is
        // six bytes further on.
        const std::uint16_t language = u16(b, p + 6);
        // The data begins headerSize bytes from the header's start, not at p, so any header fields
        // after the language are skipped unread.
        const std::size_t data = at + headerSize;
        // Entries without data are not stored. A later entry with the same type and name replaces
        // an earlier one.
        if (dataSize > 0)
            out[{type, name}] = {language, Bytes(b.begin() + data, b.begin() + data + dataSize)};
        at = align4(data + dataSize);
    }
    return out;
}

// A node of the version information tree: length, value length, type, key,
// value, children.
struct VersionNode {
    std::u16string key;
    Bytes value;
    std::uint16_t type = 0;
    std::vector<VersionNode> children;
};

// The first word of each node is its whole length, children included, and bounds everything read
// for that node.
VersionNode parseVersion(const Bytes& b, std::size_t at) {
    VersionNode node;
    const std::size_t end = at + u16(b, at);
    const std::uint16_t valueLength = u16(b, at + 2);
    node.type = u16(b, at + 4);
    std::size_t p = at + 6;
    for (; u16(b, p) != 0; p += 2) node.key += static_cast<char16_t>(u16(b, p));
    p = align4(p + 2);
    // Type 1 is text, whose value length counts UTF-16 units, so the bytes double: valueLength 9
    // means 18 bytes. Otherwise the length is already in bytes.
    const std::size_t valueBytes = node.type == 1 ? valueLength * 2u : valueLength;
    // Clamped to the node's end so a value never takes in the bytes of a following node.
    node.value.assign(b.begin() + p, b.begin() + std::min(p + valueBytes, end));
    p = align4(p + valueBytes);
    // Children follow the aligned value. A child needs more than its six bytes of length, value
    // length and type before the end.
    while (p + 6 < end) {
        node.children.push_back(parseVersion(b, p));
        // Each child is skipped by its own length and then aligned, like the value before it.
        p = align4(p + u16(b, p));
    }
    return node;
}

// The first child with that key, or nullptr when there is none.
const VersionNode* child(const VersionNode& node, const std::u16string& key) {
    for (const VersionNode& c : node.children)
        if (c.key == key) return &c;
    return nullptr;
}

// A text value, up to its terminating zero.
std::u16string text(const Bytes& value) {
    std::u16string s;
    // i + 1 < size ignores an odd trailing byte.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(u16(value, i));
        if (c == 0) break;
        s += c;
    }
    return s;
}

constexpr std::uint16_t kIcon = 3, kGroupIcon = 14, kVersion = 16, kManifest = 24;

class ResourceScript : public ::testing::Test {
protected:
#ifdef _WIN32
    // The Linux resource compiler cannot run inside a Windows program; the Windows
    // build checks the resources of the built .exe itself instead (exe_resources).
    static void SetUpTestSuite() {}
    void SetUp() override {
        GTEST_SKIP() << "compiles the script with the host's MinGW windres; the .exe is "
                        "checked by exe_resources";
    }
#else
    static void SetUpTestSuite() {
        const std::string windres = KB_WINDRES;
        ASSERT_FALSE(windres.empty())
            << "x86_64-w64-mingw32-windres not found: install binutils-mingw-w64-x86-64";
        // The host C preprocessor stands in for the MinGW compiler's.
        const std::string command = "\"" + windres + "\" --preprocessor=cpp" +
                                    " --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED" +
                                    " -O res -i \"" KB_RC_FILE "\" -o \"" KB_RES_FILE "\"";
        // std::system returns 0 when windres succeeds. Any other result stops the suite's setup,
        // and the command is printed.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(KB_RES_FILE, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
        resources_ = parseRes(bytes);
    }
#endif

    // A missing resource comes back as the static empty one, so tests fail on their size checks
    // instead of touching end().
    static const Resource& get(const Id& type, const Id& name) {
        static const Resource none{};
        const auto it = resources_.find({type, name});
        return it == resources_.end() ? none : it->second;
    }

    static inline Resources resources_;
};

TEST_F(ResourceScript, IconGroupHasEightImagesOf32Bits) {
    const Resource& group = get(numbered(kGroupIcon), named(u"MAINICON"));
    // The group holds a six-byte header of reserved, type and count words, then 14 bytes per
    // image.
    ASSERT_GE(group.data.size(), 6u) << "no icon group MAINICON";
    EXPECT_EQ(u16(group.data, 2), 1);  // icons, not cursors
    const std::uint16_t count = u16(group.data, 4);
    ASSERT_EQ(count, 8);
    ASSERT_EQ(group.data.size(), 6u + 14u * count);

    std::vector<int> sides;
    for (std::size_t i = 0; i < count; ++i) {
        // The entry holds width and height bytes at 0 and 1, bit count at 6, the image's byte size
        // at 8 and its icon id at 12.
        const std::size_t e = 6 + 14 * i;
        const int side = group.data[e];
        sides.push_back(side);
        EXPECT_EQ(group.data[e + 1], side);
        EXPECT_EQ(u16(group.data, e + 6), 32) << side;

        // The image itself: a bitmap header of the same size and depth (the
        // height counts the mask too).
        const Resource& image = get(numbered(kIcon), numbered(u16(group.data, e + 12)));
        // The size the group records must equal the size of the icon resource it names.
        ASSERT_EQ(image.data.size(), u32(group.data, e + 8)) << side;
        // The image begins with a 40-byte bitmap header: width at 4, height at 8, bits per pixel
        // at 14.
        EXPECT_EQ(u32(image.data, 0), 40u) << side;
        EXPECT_EQ(u32(image.data, 4), static_cast<std::uint32_t>(side));
        EXPECT_EQ(u32(image.data, 8), static_cast<std::uint32_t>(2 * side));
        EXPECT_EQ(u16(image.data, 14), 32) << side;
    }
    // The group lists its images from largest to smallest.
    EXPECT_EQ(sides, (std::vector<int>{128, 96, 72, 64, 48, 32, 24, 16}));
}

TEST_F(ResourceScript, VersionInformation) {
    const Resource& version = get(numbered(kVersion), numbered(1));
    ASSERT_FALSE(version.data.empty()) << "no version resource";
    EXPECT_EQ(version.language, 0x0409);

    const VersionNode root = parseVersion(version.data, 0);
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    ASSERT_EQ(root.value.size(), 52u);
    EXPECT_EQ(u32(root.value, 0), 0xFEEF04BDu);
    // The numeric file and product versions: the project's a.b.c.d, as a << 16 | b
    // and c << 16 | d.
    constexpr std::uint32_t v[] = {KB_VERSION_FIELDS};
    EXPECT_EQ(u32(root.value, 8), v[0] << 16 | v[1]);
    EXPECT_EQ(u32(root.value, 12), v[2] << 16 | v[3]);
    // The numeric product version is expected to equal the file version, unlike the ProductVersion
    // text below.
    EXPECT_EQ(u32(root.value, 16), v[0] << 16 | v[1]);
    EXPECT_EQ(u32(root.value, 20), v[2] << 16 | v[3]);

    const VersionNode* strings = child(root, u"StringFileInfo");
    ASSERT_NE(strings, nullptr);
    ASSERT_EQ(strings->children.size(), 1u);
    const VersionNode& table = strings->children[0];
    // The table key is language 0409 and code page 04E4 in hex, that is 1252.
    EXPECT_EQ(table.key, u"040904E4");

    std::map<std::u16string, std::u16string> values;
    for (const VersionNode& entry : table.children) {
        EXPECT_EQ(entry.type, 1) << "not text";
        // Comparing whole maps also fails on an extra or a missing key, not only on a wrong value.
        values[entry.key] = text(entry.value);
    }
    const std::map<std::u16string, std::u16string> expected = {
        {u"CompanyName", u"Prekr\u0161ajni sud u Kalnoru"},
        {u"FileDescription", u"Kontrola i izra\u010Dunavanje kontrolnog broja"},
        {u"FileVersion", u"" KB_VERSION},
        {u"ProductVersion", u"1.0.0.0"},
        {u"Comments", u""},
        {u"InternalName", u""},
        {u"LegalCopyright", u""},
        {u"LegalTrademarks", u""},
        {u"OriginalFilename", u""},
        {u"ProductName", u""},
    };
    EXPECT_EQ(values, expected);

    const VersionNode* vars = child(root, u"VarFileInfo");
    ASSERT_NE(vars, nullptr);
    const VersionNode* translation = child(*vars, u"Translation");
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(translation->value.size(), 4u);
    // The same language and code page as the string table's key, as two words.
    EXPECT_EQ(u16(translation->value, 0), 0x0409);
    EXPECT_EQ(u16(translation->value, 2), 1252);
}

TEST_F(ResourceScript, Manifest) {
    const Resource& manifest = get(numbered(kManifest), numbered(1));
    ASSERT_FALSE(manifest.data.empty()) << "no manifest";
    // The manifest bytes are searched as they are, with no XML parsing.
    const std::string xml(manifest.data.begin(), manifest.data.end());
    EXPECT_NE(xml.find("name=\"PrekrsajniSudKalnor.KontrolniBroj\" version=\"" KB_VERSION "\""),
              std::string::npos);
    EXPECT_NE(xml.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(xml.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
              std::string::npos);
    // The manifest must declare no DPI awareness setting at all.
    EXPECT_EQ(xml.find("dpiAware"), std::string::npos);
    EXPECT_EQ(xml.find("dpiAwareness"), std::string::npos);
}

}  // namespace
