// Finding an editor's caption among the labels of its window.
#include "platform/forms/editors/shown_caption_gui.h"

#include <QFormLayout>
#include <QLabel>

namespace velder {

namespace {

// "&Tel && fax:" becomes "Tel & fax": each mark is skipped and the character after it copied as it
// is. An "&" at the very end has nothing to mark and is kept.
QString plainCaption(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // a shortcut mark; "&&" is one "&"
        plain += text[i];
    }
    plain = plain.trimmed();
    while (plain.endsWith(u':'))
        plain.chop(1);
    // Trimmed again for a space that stood before the colon, as in "Tel :".
    return plain.trimmed();
}

const QLabel *labelOf(const QWidget *editor)
{
    const QWidget *window = editor->window();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == editor)
            return label;
    // Reached when no label has the editor as its buddy. A row whose label is some other widget,
    // or that has none, casts to null and the search goes on.
    for (const QFormLayout *form : window->findChildren<QFormLayout *>())
        if (const auto *label =
                qobject_cast<const QLabel *>(form->labelForField(const_cast<QWidget *>(editor))))
            return label;
    return nullptr;
}

} // namespace

QString shownCaption(const QWidget *editor, const QString &fallback)
{
    if (editor && !editor->accessibleName().isEmpty())
        return editor->accessibleName();
    const QLabel *label = editor ? labelOf(editor) : nullptr;
    const QString caption = label ? plainCaption(label->text()) : QString();
    return caption.isEmpty() ? fallback : caption;
}

} // namespace velder
