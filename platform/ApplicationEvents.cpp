#include "platform/ApplicationEvents.h"

#include "platform/Application.h"

#include <algorithm>

TApplicationEvents::TApplicationEvents(TComponent* AOwner) : TComponent(AOwner) {
    if (Application)
        Application->applicationEvents_.push_back(this);
}

TApplicationEvents::~TApplicationEvents() {
    if (Application)
        std::erase(Application->applicationEvents_, this);
}
