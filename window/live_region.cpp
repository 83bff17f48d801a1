#include "live_region.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>
#endif

namespace vantor {

void LiveRegion::tell()
{
    if (m_news.isEmpty())
        return;
#ifdef __EMSCRIPTEN__
    using emscripten::val;
    val region = val::global("document").call<val>("getElementById", std::string("news"));
    if (!region.isNull()) {
        // Its text itself, not elements added to it: a reader may pass over additions that come
        // with many changes of the table. Said again, the same news is made to differ by a space,
        // so that it changes the text and is heard again.
        QString news = m_news.join(QLatin1Char(' '));
        if (news.toStdString() == region["textContent"].as<std::string>())
            news += QChar(0x00A0);
        region.set("textContent", news.toStdString());
    }
#endif
    m_news.clear();
}

} // namespace vantor
