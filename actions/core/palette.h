#pragma once

#include <QList>
#include <QString>

namespace zarvane {

enum class PaletteAction {
    Dialog, // opens the action dialog named by `target`
    FixedText, // writes `target`
    Font, // asks for a font and writes four font settings
    Message, // says that the action has no GML equivalent
};

struct PaletteIcon {
    QString name; // "Image6"
    QString page; // tab caption
    QString group; // group box caption
    int row; // 1-based
    int column; // 0 left, 1 right
    QString hint;
    PaletteAction action;
    QString target;
};

struct PaletteGroup {
    QString page; // tab caption
    QString name; // object name of the group box
    QString caption;
    int top;
    int height;
};

struct PalettePage {
    QString name; // "TabSheet1"
    QString caption; // "move"
};

// The palette's size: 83 icons, 70 of which open an action dialog of their
// own. The tables are checked against these by the tests.
inline constexpr qsizetype kPaletteIconCount = 83;
inline constexpr qsizetype kActionDialogCount = 70;

const QList<PalettePage> &palettePages();
const QList<PaletteGroup> &paletteGroups();
const QList<PaletteIcon> &paletteIcons(); // page by page, group by group, row by row
const PaletteIcon *findPaletteIcon(const QString &name);

// The message of "Execute a piece of code".
inline constexpr char16_t kNoCodeMessage[] = u"There is no correspondent code for this action!";
inline constexpr char16_t kNoCodeCaption[] = u"LOL";

} // namespace zarvane
