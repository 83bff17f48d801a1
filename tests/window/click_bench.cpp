// Prints what a click costs the window, handled and painted, and what the idle window costs
// between clicks (the 2 ms draw tick). Figures only: nothing here passes or fails.
//
// Usage: window_click_bench [clicks]   (offscreen unless QT_QPA_PLATFORM says otherwise)

#include "frmvantor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace vantor;

namespace {

// Gathers the visible buttons, the add card three times so that it is drawn more often, and every
// visible, enabled slot, then picks one uniformly. Cmdquit is eligible only on steps divisible by
// 211, so games are seldom cut short. The function returns nullptr when nothing qualifies.
QWidget* pickClickable(const frmvantor& window, QRandomGenerator& chooser, int step)
{
    QList<QWidget*> clickable;
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton* button = window.button(static_cast<Button>(i));
        if (button != nullptr && button->isVisible() && (button->objectName() != QLatin1String("Cmdquit") || step % 211 == 0))
            clickable << button;
    }
    if (window.Picadd() != nullptr && window.Picadd()->isVisible())
        clickable << window.Picadd() << window.Picadd() << window.Picadd();
    for (int slot = 0; slot < kCards; ++slot)
        if (window.Piccard(slot)->isVisible() && window.Piccard(slot)->isEnabled())
            clickable << window.Piccard(slot);
    return clickable.isEmpty() ? nullptr : clickable.at(chooser.bounded(static_cast<int>(clickable.size())));
}

// The vector is taken by value, so sorting leaves the caller's figures alone. The index is
// fraction × (n − 1), truncated: with 3000 costs, 0.9 picks index 2699 and 1.0 picks the worst.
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
    // Installed on the application, this sees every object's events. It counts paints and passes
    // them on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// std::clock measures the process's CPU time, not wall time, so the idle figure is CPU use.
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace

int main(int argc, char* argv[])
{
    // The runtime folder and platform must be set before QApplication exists. Values already in
    // the environment are kept.
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A non-numeric argument gives 0 from atoi and is raised to 1; with no argument, 3000 clicks
    // are made.
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;

    // A fixed seed for the draws and for the chooser makes each run click the same targets in the
    // same states.
    frmvantor window(seededUniform(2024));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    PaintCounter counter;
    app.installEventFilter(&counter);
    QRandomGenerator chooser(2024);
    int paintedClicks = 0;
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(clicks));
    QElapsedTimer clock;
    for (int step = 0; step < clicks; ++step) {
        // Steps with no clickable target are skipped, so costs may hold fewer than clicks entries;
        // its size is what gets printed.
        QWidget* target = pickClickable(window, chooser, step);
        if (target == nullptr)
            continue;
        const int paintsBefore = counter.paints;
        clock.start();
        QTest::mouseClick(target, Qt::LeftButton);
        // Paints whatever the click changed.
        QCoreApplication::processEvents();
        // The time includes processEvents, so each figure covers handling and the repaint it
        // caused.
        costs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        paintedClicks += counter.paints > paintsBefore ? 1 : 0;
    }
    app.removeEventFilter(&counter);
    std::printf("click handled and painted: median %.3f ms, 90th percentile %.3f ms, worst %.3f ms "
                "(%zu clicks, %d of them repainting)\n",
                percentile(costs, 0.5), percentile(costs, 0.9), percentile(costs, 1.0), costs.size(), paintedClicks);

    // The idle window: the draw tick every 2 ms and nothing to redraw.
    QEventLoop loop;
    int ticks = 0;
    // Only Timer1 timeouts are counted; every other event still runs in the loop and adds to the
    // CPU figure.
    QObject::connect(&window.timer(Timer::Timer1), &QTimer::timeout, &loop, [&ticks] { ++ticks; });
    const double cpuBefore = cpuSeconds();
    clock.start();
    // A precise timer keeps the idle window close to 3000 ms, so wall and tick counts stay
    // comparable.
    QTimer::singleShot(3000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpuBefore;
    // For example, 0.03 s of CPU over 3 s of wall time prints 1.00 % of one core. Zero ticks print
    // 0 µs rather than dividing by zero.
    std::printf("idle: %d draw ticks in %.2f s, CPU %.2f %% of one core, %.1f us per tick\n", ticks, wall,
                100.0 * cpu / wall, ticks > 0 ? 1e6 * cpu / ticks : 0.0);
    return 0;
}
