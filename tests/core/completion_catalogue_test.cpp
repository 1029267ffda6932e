#include "completion/core/catalogue.h"
#include "highlighter/core/keywordcatalogue.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

// Every completion name is a function of the keyword catalogue, so the
// highlighter colours what completion writes; "instance_furthest" is the
// one name the catalogue does not know.
TEST(CompletionCatalogue, NamesAreHighlighterFunctions)
{
    for (const QString &insert : InsertList()) {
        const QByteArray name = insert.trimmed().toLatin1();
        const TGMLTokenKind expected
            = name == "instance_furthest" ? TGMLTokenKind::Identifier : TGMLTokenKind::FUNCTIONS;
        EXPECT_EQ(lookupKeyword(name), expected) << name.constData();
    }
}

} // namespace
} // namespace zarvane
