#pragma once

#include <QObject>
#include <QVariant>

namespace zarvane {

// Marks the editor changes made while a scope lives as the user's own edits
// (typing, the editing keys, completion), as opposed to text that the
// program writes (a loaded file, the palette's generated code). Only user
// edits make a line's trailing blanks subject to trimming.
class UserEditScope {
public:
    explicit UserEditScope(QObject &editor)
        : m_editor(editor)
        , m_previous(m_editor.property(kProperty).toBool())
    {
        m_editor.setProperty(kProperty, true);
    }
    ~UserEditScope() { m_editor.setProperty(kProperty, m_previous); }
    UserEditScope(const UserEditScope &) = delete;
    UserEditScope &operator=(const UserEditScope &) = delete;

    static bool isActive(const QObject &editor) { return editor.property(kProperty).toBool(); }

private:
    static constexpr const char *kProperty = "zarvaneUserEdit";
    QObject &m_editor;
    bool m_previous;
};

} // namespace zarvane
