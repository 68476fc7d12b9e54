// The check-digit rules allocate nothing for the numbers a clerk checks: every
// allocation through the global operator new is counted while a rule runs.
//
// A separate program, since it replaces operator new for all of it. Under the
// address sanitizer, which brings its own operator new, nothing is replaced and the
// test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/checkdigits.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KB_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KB_SANITIZED 1
#endif

namespace {
std::size_t allocations = 0;
}

#ifndef KB_SANITIZED
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

// Allocations made by `call`.
template <class Call>
std::size_t allocationsOf(Call call) {
    const std::size_t before = allocations;
    call();
    return allocations - before;
}

class NoAllocation : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef KB_SANITIZED
        GTEST_SKIP() << "the address sanitizer keeps operator new to itself";
#endif
        // The count itself works: a text too long to be held inline is allocated.
        std::u16string longText;
        ASSERT_GE(allocationsOf([&] { longText = std::u16string(40, u'1'); }), 1u);
    }
};

TEST_F(NoAllocation, RulesOnValidNumbers) {
    const std::u16string body = u"0011-03-123456-25", longBody = u"00000092233720368547758";
    const std::u16string reference = u"36-0011-03-123456-25", plainReference = u"62123456789012345";
    const std::u16string account = u"160-0000000012345-95", plainAccount = u"999000000000123438";
    const std::u16string jmbg = u"0101990710008", pib = u"100000024";
    std::u16string k;
    bool ok = true;
    EXPECT_EQ(allocationsOf([&] { k = engine::racunmodul(body); }), 0u);
    EXPECT_EQ(allocationsOf([&] { k = engine::racunmodul(longBody); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::mod97(reference); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::mod97(plainReference); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::kbzr(account); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::kbzr(plainAccount); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::jmbg(jmbg); }), 0u);
    EXPECT_EQ(allocationsOf([&] { ok &= engine::kbpib(pib); }), 0u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(k, u"27");
}

// Wrong check digits and wrong lengths are answered without allocating too.
TEST_F(NoAllocation, RulesOnWrongNumbers) {
    const std::u16string reference = u"38-0011-03-123456-25", account = u"160-0000000012345-67";
    const std::u16string shortAccount = u"160-12345-67", jmbg = u"0101990710009", pib = u"10000002";
    bool any = false;
    EXPECT_EQ(allocationsOf([&] { any |= engine::mod97(reference); }), 0u);
    EXPECT_EQ(allocationsOf([&] { any |= engine::kbzr(account); }), 0u);
    EXPECT_EQ(allocationsOf([&] { any |= engine::kbzr(shortAccount); }), 0u);
    EXPECT_EQ(allocationsOf([&] { any |= engine::jmbg(jmbg); }), 0u);
    EXPECT_EQ(allocationsOf([&] { any |= engine::kbpib(pib); }), 0u);
    EXPECT_FALSE(any);
}

}  // namespace
