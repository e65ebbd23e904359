#pragma once

#include "platform/system/Component.h"

#include <vector>

// Passes the application's events on to a component's handlers (any number of these may exist).
class TApplicationEvents : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnHint MEMBER OnHint)

public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TNotifyEvent OnHint;

    // Runs OnHint of each one that exists, in the order they were made; one that an earlier
    // handler frees is skipped.
    static void HintChanged();

private:
    static std::vector<TApplicationEvents*>& Instances();
};
