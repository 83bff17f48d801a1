// Where the window's heavy captions stand. A label draws its text from its top edge, its baseline
// one ascent below, so the rows a caption's ink covers are what shows whether the face stands as
// tall as "Arial Black": a face of its own, shorter ascent draws every heavy caption too high.

#include "frmvantor.h"
#include "offscreen_main.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

struct InkRows {
    int first = -1;
    int last = -1;
};

// The rows of the window, in logical pixels, where the label's text covers at least half a pixel:
// the labels paint light text on black.
InkRows inkRows(const QWidget& window, QLabel& label)
{
    const QImage picture = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int top = label.mapTo(&window, QPoint(0, 0)).y();
    const qreal ratio = picture.devicePixelRatio();
    InkRows rows;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const bool inked = std::any_of(line, line + picture.width(),
                                       [](QRgb pixel) { return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) >= 128; });
        if (!inked)
            continue;
        const int row = top + int(y / ratio);
        if (rows.first < 0)
            rows.first = row;
        rows.last = row;
    }
    return rows;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    // The score counters show once a game has started.
    void initTestCase()
    {
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        auto* start = m_window.findChild<QPushButton*>(QStringLiteral("Cmdstart"));
        QVERIFY(start != nullptr);
        start->click();
        // qWaitFor, not QTRY_VERIFY: from Qt 6.8 the QTRY_ macros narrow a count in our code, which
        // -Wconversion reports.
        QVERIFY(QTest::qWaitFor([&] { return m_window.findChild<QLabel*>(QStringLiteral("Lblscore1")) != nullptr; }));
    }

    // Rows as "Arial Black" puts the captions' capitals, in window pixels, at any scale.
    void inkStandsWhereTheStandInPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("title, 64 px, top 0") << QStringLiteral("lblotsikko") << 24 << 70;
        QTest::newRow("credit, 19 px, top 648") << QStringLiteral("lblbrinmo") << 655 << 668;
        QTest::newRow("total score, 13 px, top 640") << QStringLiteral("Lblscore1") << 645 << 654;
    }

    void inkStandsWhereTheStandInPutsIt()
    {
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, last);
        constexpr int kTolerance = 2;
        auto* label = m_window.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QVERIFY(label->isVisible());
        const InkRows ink = inkRows(m_window, *label);
        QVERIFY2(qAbs(ink.first - first) <= kTolerance && qAbs(ink.last - last) <= kTolerance,
                 qPrintable(QStringLiteral("ink on rows %1..%2, not %3..%4")
                                .arg(ink.first).arg(ink.last).arg(first).arg(last)));
    }

private:
    vantor::frmvantor m_window;
};

int main(int argc, char* argv[]) { return runOffscreen<CaptionsTest>(argc, argv); }

#include "captions_test.moc"
