#include "platform/ApplicationEvents.h"

#include <QList>
#include <QPointer>

#include <algorithm>

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    Instances().push_back(this);
}

TApplicationEvents::~TApplicationEvents() {
    std::erase(Instances(), this);
}

std::vector<TApplicationEvents*>& TApplicationEvents::Instances() {
    static std::vector<TApplicationEvents*> instances;
    return instances;
}

void TApplicationEvents::HintChanged() {
    QList<QPointer<TApplicationEvents>> listeners;
    for (TApplicationEvents* events : Instances())
        listeners.append(events);
    for (const auto& events : listeners) {
        if (events && events->OnHint)
            events->OnHint(events);
    }
}
