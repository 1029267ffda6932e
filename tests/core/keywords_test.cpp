/*
 * Checks the keyword catalogue against the two lookups built on it,
 * KeywordTable::ClassifyIdentifier and lookupKeyword. The catalogue is checked for its word counts
 * per token kind, repeated words, non-identifier characters and its spread over KeywordHash
 * values. Every catalogue word and a set of near misses are then classified through both paths,
 * which must agree. The last tests show that lookupKeyword takes a view's whole length, while
 * ClassifyIdentifier stops at the first byte that cannot be in an identifier.
 */
#include "highlighter/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"
#include "highlighter/core/keywordtable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace zarvane {
namespace {

using K = TGMLTokenKind;

qint64 hashOf(const std::string &word)
{
    // The length argument is there only for KeywordHash's signature; whatever it holds afterwards
    // is not read.
    qsizetype length = 0;
    return KeywordHash(word.c_str(), length);
}

TEST(KeywordCatalogue, HasTheExpectedShape)
{
    std::map<K, size_t> perKind;
    std::set<std::string> seen;
    // Counts how many catalogue words share each hash value.
    std::map<qint64, int> buckets;
    for (const CatalogueList &list : catalogueLists()) {
        perKind[list.kind] += list.words.size();
        for (const char *word : list.words) {
            EXPECT_TRUE(seen.insert(word).second) << "listed twice: " << word;
            for (const char *c = word; *c; ++c)
                EXPECT_TRUE(gmlCharTables.IsIdentChar[uchar(*c)]) << word;
            ++buckets[hashOf(word)];
        }
    }
    EXPECT_EQ(seen.size(), size_t(kCatalogueWordCount));
    // The four kinds add up to 25 + 167 + 137 + 399 = 728 words.
    EXPECT_EQ(perKind[K::Key], 25u);
    EXPECT_EQ(perKind[K::CONST], 167u);
    EXPECT_EQ(perKind[K::VARIABLES], 137u);
    EXPECT_EQ(perKind[K::FUNCTIONS], 399u);
    EXPECT_EQ(buckets.begin()->first, 15);
    EXPECT_EQ(buckets.rbegin()->first, kKeywordHashLimit - 1);
    EXPECT_EQ(buckets.size(), 220u);
    int fullest = 0;
    for (const auto &[hash, count] : buckets)
        fullest = std::max(fullest, count);
    EXPECT_EQ(fullest, 16);
    // Words of different kinds share a hash, and so do a listed word (id) and an unlisted one
    // (IF), so a lookup has to compare the word itself and not just its hash.
    EXPECT_EQ(hashOf("friction"), 102);
    EXPECT_EQ(hashOf("return"), 102);
    EXPECT_EQ(hashOf("IF"), 15);
    EXPECT_EQ(hashOf("id"), 15);
}

TEST(KeywordCatalogue, EveryWordClassifiesAsItsOwnKind)
{
    const KeywordTable table;
    for (const CatalogueList &list : catalogueLists()) {
        for (const char *word : list.words) {
            qsizetype length = 0;
            EXPECT_EQ(table.ClassifyIdentifier(word, length), list.kind) << word;
            // ClassifyIdentifier must consume the whole word, and lookupKeyword must give the same
            // kind.
            EXPECT_EQ(length, qsizetype(std::strlen(word)));
            EXPECT_EQ(lookupKeyword(QByteArrayView(word)), list.kind) << word;
        }
    }
}

TEST(KeywordCatalogue, ClassifiesWordsExactly)
{
    // Near misses: lookups are case-sensitive, and a catalogue word with characters added or
    // removed (log1, sqrt2, xx, x_) is a plain identifier.
    const struct {
        const char *word;
        K kind;
    } cases[] = {
        { "if", K::Key },
        { "If", K::Identifier },
        { "IF", K::Identifier },
        { "MCI_command", K::FUNCTIONS },
        { "mci_command", K::Identifier },
        { "x", K::VARIABLES },
        { "y", K::VARIABLES },
        { "id", K::VARIABLES },
        { "pi", K::CONST },
        { "true", K::CONST },
        { "false", K::CONST },
        { "self", K::Key },
        { "other", K::Key },
        { "all", K::Key },
        { "noone", K::Key },
        { "global", K::Key },
        { "vk_f12", K::CONST },
        { "ev_user0", K::CONST },
        { "log10", K::FUNCTIONS },
        { "arctan2", K::FUNCTIONS },
        { "log1", K::Identifier },
        { "friction", K::VARIABLES },
        { "return", K::Key },
        { "and", K::Identifier },
        { "or", K::Identifier },
        { "xor", K::Identifier },
        { "begin", K::Identifier },
        { "end", K::Identifier },
        { "instance_furthest", K::Identifier },
        { "action_set_caption", K::FUNCTIONS },
        { "action_move", K::FUNCTIONS },
        { "action_draw_health", K::FUNCTIONS },
        { "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz", K::Identifier },
        { "sqrt2", K::Identifier },
        { "xx", K::Identifier },
        { "_", K::Identifier },
        { "x_", K::Identifier },
    };
    const KeywordTable table;
    for (const auto &c : cases) {
        qsizetype length = 0;
        EXPECT_EQ(table.ClassifyIdentifier(c.word, length), c.kind) << c.word;
        EXPECT_EQ(lookupKeyword(QByteArrayView(c.word)), c.kind) << c.word;
    }
}

TEST(KeywordCatalogue, LookupTakesOnlyWholeWords)
{
    // The view is not zero-terminated: "ifx" cut to "if" is the keyword.
    EXPECT_EQ(lookupKeyword(QByteArrayView("ifx", 2)), K::Key);
    for (const char *word : { "", "if ", "x.y", "draw_text(" })
        EXPECT_EQ(lookupKeyword(QByteArrayView(word)), K::Identifier) << word;
}

TEST(KeywordCatalogue, ClassifyStopsAtTheFirstNonIdentifierByte)
{
    const KeywordTable table;
    qsizetype length = 0;
    EXPECT_EQ(table.ClassifyIdentifier("draw_text(x)", length), K::FUNCTIONS);
    EXPECT_EQ(length, 9);
    // The UTF-8 bytes of é are not identifier bytes, so only x is read and classified.
    EXPECT_EQ(table.ClassifyIdentifier("x\xc3\xa9", length), K::VARIABLES);
    EXPECT_EQ(length, 1);
}

} // namespace
} // namespace zarvane
