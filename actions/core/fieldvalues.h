#pragma once

#include "common/fontchoice.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace zarvane {

// The controls of the "Applies to" box, which every dialog with the box has.
inline const QString kRbSelf = QStringLiteral("rb_self");
inline const QString kRbOther = QStringLiteral("rb_other");
inline const QString kRbObject = QStringLiteral("rb_object");
inline const QString kObjEdit = QStringLiteral("obj_edit");

// The values of one dialog's controls at the moment OK is pressed, plus the
// prefixes of its "Applies to" box and its variable name. Generators read only
// this, so the same generator serves the GUI and the command line.
class FieldValues {
public:
    QString text(const QString &control) const { return noted(m_text, control); }
    bool isOn(const QString &control) const { return noted(m_on, control); }
    int number(const QString &key) const { return noted(m_numbers, key); }
    Rgb color(const QString &control) const { return noted(m_colors, control); }
    FontSpec font(const QString &control) const { return noted(m_fonts, control); }

    void setText(const QString &control, const QString &value) { m_text.insert(control, value); }
    void setOn(const QString &control, bool on) { m_on.insert(control, on); }
    void setNumber(const QString &key, int value) { m_numbers.insert(key, value); }
    void setColor(const QString &control, Rgb value) { m_colors.insert(control, value); }
    void setFont(const QString &control, const FontSpec &value) { m_fonts.insert(control, value); }

    // Set on activation; the GML variable or call the dialog writes.
    QString variableName() const { return m_variableName; }
    void setVariableName(const QString &name) { m_variableName = name; }

    // Computed by readAppliesTo() from rb_self, rb_other, rb_object, obj_edit.
    QString objPrefix() const { return m_objPrefix; }
    QString withPrefix() const { return m_withPrefix; }
    bool isSelf() const { return isOn(kRbSelf); }
    void readAppliesTo();

    // From now on every key read through the getters is added to `keys`,
    // which must outlive these values; a check that generators read only
    // controls their dialog declares.
    void recordReadsInto(QSet<QString> *keys) { m_reads = keys; }

private:
    template <typename T> T noted(const QHash<QString, T> &values, const QString &key) const
    {
        if (m_reads)
            m_reads->insert(key);
        return values.value(key);
    }

    QHash<QString, QString> m_text;
    QHash<QString, bool> m_on;
    QHash<QString, int> m_numbers;
    QHash<QString, Rgb> m_colors;
    QHash<QString, FontSpec> m_fonts;
    QString m_variableName;
    QString m_objPrefix;
    QString m_withPrefix;
    QSet<QString> *m_reads = nullptr;
};

} // namespace zarvane
