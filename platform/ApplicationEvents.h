#pragma once

#include "platform/system/Component.h"

// Passes the application's events on to a component's handlers (any number of these may exist).
class TApplicationEvents : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnHint MEMBER OnHint)

public:
    explicit TApplicationEvents(TComponent* AOwner);
    ~TApplicationEvents() override;

    TNotifyEvent OnHint;
};
