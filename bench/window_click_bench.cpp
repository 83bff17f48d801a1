// Prints what a click costs the window, handled and painted, what the idle window costs, and
// what the draw ticks cost that are run before a click after a long idle spell. Figures only:
// nothing here passes or fails.
//
// Usage: window_click_bench [clicks]   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include "frmvantor.h"
#include "random_clicks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vantor;

namespace {

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1)));
}

// Counts the paint events, to show that the figures include the painting.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }


// Random clicks on whatever the player could click, each handled and painted.
void printClickCost(QApplication& app, int clicks)
{
    frmvantor window(seededUniform(2024));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return;
    PaintCounter counter;
    app.installEventFilter(&counter);
    QRandomGenerator chooser(2024);
    int paintedClicks = 0;
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(clicks));
    QElapsedTimer clock;
    for (int step = 0; step < clicks; ++step) {
        QWidget* target = randomClickable(window, chooser, step % 211 == 0);
        if (target == nullptr)
            continue;
        const int paintsBefore = counter.paints;
        clock.start();
        QTest::mouseClick(target, Qt::LeftButton);
        // Paints whatever the click changed.
        QCoreApplication::processEvents();
        costs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        paintedClicks += counter.paints > paintsBefore ? 1 : 0;
    }
    app.removeEventFilter(&counter);
    std::printf("click handled and painted: median %.3f ms, 90th percentile %.3f ms, worst %.3f ms "
                "(%zu clicks, %d of them repainting)\n",
                percentile(costs, 0.5), percentile(costs, 0.9), percentile(costs, 1.0), costs.size(), paintedClicks);
}

// No timer runs on the opening screen, so the window should neither wake nor spend.
void printIdleCost()
{
    frmvantor window(seededUniform(7));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return;
    QCoreApplication::processEvents();
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_SELF, &before);
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    getrusage(RUSAGE_SELF, &after);
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    const long switches = (after.ru_nvcsw - before.ru_nvcsw) + (after.ru_nivcsw - before.ru_nivcsw);
    std::printf("idle on the opening screen: %.1f wake-ups/s, CPU %.3f %% of one core over %.2f s\n",
                static_cast<double>(switches) / wall, 100.0 * cpu / wall, wall);
}

// The dearest catch-up: the last card's deal after an hour idle, when each of the draw ticks run
// first needs some fifty draws to find the one card left.
void printCatchUpCost()
{
    auto now = std::make_shared<std::chrono::nanoseconds>();
    frmvantor window(seededUniform(11), [now] { return *now; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return;
    const auto press = [&window](const char* name) {
        auto* button = window.findChild<QPushButton*>(QLatin1String(name));
        if (button != nullptr && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    };
    std::vector<double> costs;
    QElapsedTimer clock;
    for (int game = 0; game < 21; ++game) {
        press("Cmdquit");
        press("Cmdnew");
        press("Cmdstart");
        auto* addCard = window.findChild<QWidget*>(QStringLiteral("Picadd"));
        for (int deal = 0; deal < kCards - 1; ++deal) {
            *now += std::chrono::milliseconds(3);
            QTest::mouseClick(addCard, Qt::LeftButton);
        }
        *now += std::chrono::hours(1);
        clock.start();
        QTest::mouseClick(addCard, Qt::LeftButton);
        costs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    std::printf("the last deal after an hour idle, %d draw ticks run first: median %.3f ms, worst %.3f ms\n",
                DrawTicks::kMostAtOnce, percentile(costs, 0.5), percentile(costs, 1.0));
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
    printClickCost(app, clicks);
    printIdleCost();
    printCatchUpCost();
    return 0;
}
