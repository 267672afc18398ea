// The step counter of the QUELD display-test dialogs.
//
// Every QUELD test dialog walks the same way through its steps: "Next test"
// (and Enter) shows the step the counter stands on and moves the counter
// past it; "Previous test" first takes the counter back by 2 (not below 0),
// so it shows the step before the one shown last.  The steps before the
// start step are the dialog's own patterns; the start step starts the
// dialog's worker (a ramp or a poll) and the step before it stops it; every
// step after the start step asks whether to quit.  The counter moves on
// after a declined question too, so every further "Next test" asks again.
//
// Platform-neutral; the dialogs (queld_test_dialog.h) act on the kinds.
#pragma once

enum
{
    QUELD_STEP_PLAIN = 0,     // a pattern of the dialog's own
    QUELD_STEP_STOP = 1,      // the step before the start step: stops the worker first
    QUELD_STEP_START = 2,     // starts the worker
    QUELD_STEP_QUESTION = 3,  // asks whether to quit
};

class CQueldSteps
{
public:
    explicit CQueldSteps(int nStartStep) : m_nStartStep(nStartStep), m_nCounter(0) {}

    void Reset() { m_nCounter = 0; }
    // The step to show now; the counter moves past it.
    int Next() { return m_nCounter++; }
    // Back by two (not below 0), then Next.
    int Previous()
    {
        m_nCounter = m_nCounter >= 2 ? m_nCounter - 2 : 0;
        return Next();
    }
    int Kind(int nStep) const
    {
        if (nStep > m_nStartStep) return QUELD_STEP_QUESTION;
        if (nStep == m_nStartStep) return QUELD_STEP_START;
        if (nStep == m_nStartStep - 1) return QUELD_STEP_STOP;
        return QUELD_STEP_PLAIN;
    }
    // "Previous test" is disabled by step 0 and enabled by step 1: 0, 1, or
    // -1 for a step that leaves it as it is.
    static int PreviousEnabledBy(int nStep) { return nStep == 0 ? 0 : nStep == 1 ? 1 : -1; }

    int Counter() const { return m_nCounter; }
    int StartStep() const { return m_nStartStep; }

private:
    int m_nStartStep;
    int m_nCounter;
};
