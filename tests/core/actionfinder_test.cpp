#include "actions/core/palette.h"
#include "actions/dialogs/actionfinder.h"

#include <gtest/gtest.h>

namespace zarvane {
namespace {

using namespace Qt::StringLiterals;

QString firstFound(const QString &query, const QStringList &recent = {})
{
    const QList<int> found = findActions(query, recent);
    return found.isEmpty() ? QString() : findableActions().at(found.first()).icon;
}

TEST(ActionFinder, FindsByHintWordsAndByTheGmlWritten)
{
    struct Case {
        QString query;
        QString icon;
    };
    const Case cases[] = {
        { u"alarm"_s, u"Image29"_s }, // "Set an alarm clock", which writes alarm[...]
        { u"ALARM"_s, u"Image29"_s },
        { u"instance_create"_s, u"Image8"_s }, // "Create an instance of an object"
        { u"room_goto"_s, u"Image38"_s }, // exact before room_goto_previous
        { u"room_goto_next"_s, u"Image36"_s },
        { u"game_end"_s, u"Image40"_s }, // a fixed text
        { u"font_name"_s, u"Image63"_s }, // the font action
        { u"end game"_s, u"Image40"_s }, // words in any order
        { u"transition_kind"_s, u"Image35"_s }, // written only with a transition chosen
        { u"xyzzy"_s, QString() },
    };
    for (const Case &c : cases)
        EXPECT_EQ(firstFound(c.query), c.icon) << c.query.toStdString();
}

TEST(ActionFinder, EveryActionOnceAndRecentFirst)
{
    EXPECT_EQ(findActions(u""_s, {}).size(), paletteIcons().size());
    const QList<int> all = findActions(u"  "_s, { u"Image40"_s, u"Image29"_s });
    ASSERT_EQ(all.size(), paletteIcons().size());
    EXPECT_EQ(findableActions().at(all[0]).icon, u"Image40"_s);
    EXPECT_EQ(findableActions().at(all[1]).icon, u"Image29"_s);
    EXPECT_EQ(findableActions().at(all[2]).icon, paletteIcons().first().name);
    // A recent action that the query does not find stays out.
    EXPECT_EQ(firstFound(u"alarm"_s, { u"Image40"_s }), u"Image29"_s);
}

TEST(ActionFinder, NamesWrittenComeFromTheGeneratedText)
{
    EXPECT_EQ(gmlNamesWrittenBy(u"Image40"_s), QStringList { u"game_end"_s });
    EXPECT_TRUE(gmlNamesWrittenBy(u"Image3"_s).isEmpty()); // shows a message only
    const QStringList font = gmlNamesWrittenBy(u"Image63"_s);
    for (const QString &name :
        { u"font_color"_s, u"font_size"_s, u"font_style"_s, u"fs_normal"_s, u"font_name"_s })
        EXPECT_TRUE(font.contains(name)) << name.toStdString();
    EXPECT_FALSE(font.contains(u"Times"_s)); // the face name is a string
    EXPECT_EQ(gmlIdentifiers(u"if (x>\"a b\") draw_text(x,'y z',1)"_s),
        (QStringList { u"if"_s, u"x"_s, u"draw_text"_s }));
}

} // namespace
} // namespace zarvane
