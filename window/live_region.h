#pragma once

#include <QString>
#include <QStringList>

// In a browser, the page's live region (its element "news"), through which a screen reader hears
// each event's news once, as one text: the messages the event brought up, then the status line's
// sentence. The browser's accessibility has no announcements of its own, and its readers do not
// speak a message as it shows. Elsewhere the news is told to no one here: the desktop's readers
// hear the status line and the messages themselves.

namespace vantor {

class LiveRegion {
public:
    void add(const QString& sentence) { m_news.append(sentence); }
    // What the region says becomes the news added since the last call; nothing changes when
    // there is none.
    void tell();

private:
    QStringList m_news;
};

} // namespace vantor
