#include "Framework/Text/TokenCursor.h"

#include "plat/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// Every token of the text, walked the way callers walk it.
std::vector<std::string> AllTokens(const std::string& text)
{
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::vector<std::string> tokens;
    std::string token;
    if (!NextToken(0, cursor, 0, 0, token))
        return tokens;
    do
    {
        tokens.push_back(token);
    } while (NextTokenAfterLast(cursor, token));
    return tokens;
}

using Tokens = std::vector<std::string>;

struct TokenCase
{
    std::string text;
    Tokens tokens;
};

class TokenizerCases : public testing::TestWithParam<TokenCase>
{
};

TEST_P(TokenizerCases, SplitsTextIntoTokens)
{
    EXPECT_EQ(AllTokens(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TokenizerCases,
    testing::Values(TokenCase{"ABC=1|0x10", {"ABC", "=", "1|0x10"}},
                    TokenCase{"  A_b&c|9 \t\nD", {"A_b&c|9", "D"}},
                    TokenCase{"(x,y)[1]{2}", {"(", "x", ",", "y", ")", "[", "1", "]", "{", "2", "}"}},
                    TokenCase{"==", {"=", "="}}, TokenCase{"A \"two words\" B", {"A", "two words", "B"}},
                    TokenCase{"\"\"X", {"", "X"}}, TokenCase{"A \"runs to the end", {"A", "runs to the end"}},
                    TokenCase{"a+b-c;d", {"a", "b", "c", "d"}}, TokenCase{std::string("A\0B", 3), {"A", "B"}},
                    TokenCase{"\xE9t\xE9", {"t"}}, TokenCase{"", {}}, TokenCase{"  ;; ", {}}));

TEST(TokenCursor, UnterminatedQuoteInHostTextStopsAtItsZero)
{
    const char text[] = "K \"open"; // sizeof counts the terminating zero, as host texts do
    CTokenCursor cursor(text, sizeof text);
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 1, 0, token));
    EXPECT_EQ(token, "open");
    EXPECT_EQ(cursor.nextPosition, sizeof text);
    EXPECT_FALSE(NextTokenAfterLast(cursor, token));
}

TEST(TokenCursor, RecordsTheTokenAndWhereTheNextOneStarts)
{
    const std::string text = "AB = (7)";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 3, 0, token));
    EXPECT_EQ(token, "7");
    EXPECT_EQ(cursor.lastStart, 6u);
    EXPECT_EQ(cursor.lastIndex, 3u);
    EXPECT_EQ(cursor.nextPosition, 7u);
    EXPECT_EQ(cursor.nextIndex, 4u);
}

TEST(TokenCursor, AWantedIndexBelowThePositionRestartsFromTheStart)
{
    const std::string text = "A B C D";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token;
    ASSERT_TRUE(NextToken(0, cursor, 3, 0, token));
    ASSERT_TRUE(NextToken(cursor.nextPosition, cursor, 1, cursor.nextIndex, token));
    EXPECT_EQ(token, "B");
}

TEST(TokenCursor, MissingTokenAnswersFalseWithAnEmptyToken)
{
    const std::string text = "A B";
    CTokenCursor cursor(text.data(), static_cast<uint32_t>(text.size()));
    std::string token = "stale";
    EXPECT_FALSE(NextToken(0, cursor, 2, 0, token));
    EXPECT_EQ(token, "");
    EXPECT_FALSE(NextToken(100, cursor, 200, 100, token)); // position past the end
    CTokenCursor noText(nullptr, 50);
    EXPECT_FALSE(NextToken(0, noText, 0, 0, token));
}

TEST(TokenCursor, TestEqualsTokenIsZeroOnlyForEquals)
{
    EXPECT_EQ(TestEqualsToken("="), 0);
    EXPECT_EQ(TestEqualsToken("=="), 1);
    EXPECT_EQ(TestEqualsToken(""), 1);
    EXPECT_EQ(TestEqualsToken("A"), 1);
}

class CountingObserver : public plat::HostMemoryObserver
{
public:
    void Allocated(void*, std::size_t) override {}
    void Freed(void* ptr) override { freed.push_back(ptr); }
    std::vector<void*> freed;
};

TEST(TokenCursor, AdoptedHostTextIsFreedOnceOnRelease)
{
    CountingObserver observer;
    plat::SetHostMemoryObserver(&observer);
    void* reply = plat::HostAlloc(4);
    std::memcpy(reply, "A=1", 4);
    {
        CTokenCursor cursor = CTokenCursor::AdoptHostText(reply, 4);
        CTokenCursor moved = std::move(cursor);
        std::string token;
        EXPECT_TRUE(NextToken(0, moved, 2, 0, token));
        EXPECT_EQ(token, "1");
        ReleaseTextBuffer(moved);
        EXPECT_EQ(moved.text, nullptr);
        EXPECT_EQ(moved.length, 0u);
        EXPECT_FALSE(NextToken(0, moved, 0, 0, token));
    }
    plat::SetHostMemoryObserver(nullptr);
    EXPECT_EQ(observer.freed, std::vector<void*>{reply});
}

TEST(TokenCursor, AdoptedReplyWithoutByteCountReadsAsEmpty)
{
    void* reply = plat::HostAlloc(4);
    std::memcpy(reply, "AB\0", 4);
    CTokenCursor cursor = CTokenCursor::AdoptHostText(reply, -1);
    std::string token;
    EXPECT_FALSE(NextToken(0, cursor, 0, 0, token));
}

} // namespace
