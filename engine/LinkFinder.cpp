#include "engine/LinkFinder.h"

#include "engine/Paragraph.h"

#include <QRegularExpression>

namespace vorlix::engine {

int LinkFinder::apply(Paragraph& paragraph)
{
    // E-mail first so that "mail.example.com" inside an address is not taken
    // for a web address of its own. One compiled copy per recognition thread.
    thread_local const QRegularExpression email(
        QStringLiteral("[A-Za-z0-9][A-Za-z0-9._%+-]*@[A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}"));
    thread_local const QRegularExpression web(
        QStringLiteral("(?:https?://|www\\.)[^\\s<>\"]+"), QRegularExpression::CaseInsensitiveOption);

    const QString text = paragraph.text();
    std::vector<bool> taken(size_t(text.size()), false);
    int count = 0;
    CharFormat underline;
    underline.setUnderline(true);

    auto mark = [&](int start, int length, const QString& address) {
        paragraph.setHyperlink(start, length, Hyperlink(address));
        paragraph.setCharFormat(start, length, underline, 0, charmask::Underline);
        for (int i = start; i < start + length; ++i)
            taken[size_t(i)] = true;
        ++count;
    };

    for (auto it = email.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        mark(m.capturedStart(), m.capturedLength(), QStringLiteral("mailto:") + m.captured());
    }
    for (auto it = web.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        int start = m.capturedStart();
        QString address = m.captured();
        // Sentence punctuation after an address is not part of it.
        while (!address.isEmpty() && QStringLiteral(".,;:!?)]}'").contains(address.back()))
            address.chop(1);
        if (address.size() < 5 || taken[size_t(start)])
            continue;
        const QString target = address.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
            ? QStringLiteral("http://") + address
            : address;
        mark(start, address.size(), target);
    }
    return count;
}

} // namespace vorlix::engine
