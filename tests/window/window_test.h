/*
 * Declares the Qt Test cases for the game window. Each slot with a _data suffix supplies the rows
 * that Qt Test feeds, one run per row, to the slot of the same name without it. cleanupTestCase
 * runs once, after the last of them.
 */
#pragma once

#include "frmvantor.h"

#include <QObject>

#include <memory>

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void layout_data();
    void layout();
    void slotPlaces_data();
    void slotPlaces();
    void window();
    void lateControlsStackInTableOrder();
    void phases_data();
    void phases();
    void accessKeys_data();
    void accessKeys();
    void slotLooksTheSameDisabled();
    void slotPaintsAtTheDensityOfItsTarget_data();
    void slotPaintsAtTheDensityOfItsTarget();
    void widgetsFollowControls_data();
    void widgetsFollowControls();
    void restartedTimerWaitsWholeInterval();
    void drawTicksComeBeforeTheDeal_data();
    void drawTicksComeBeforeTheDeal();
    void dealsInsideOneIntervalGetNoTick();
    void idleWindowRunsNoTimer();

private:
    // The window as it opens, shared by the rows of the layout test.
    std::unique_ptr<vantor::frmvantor> m_opening;
};
