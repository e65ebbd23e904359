#include "framework/StringResource.h"

#include "base/Exceptions.h"
#include "platform/core/Resources.h"

std::string LoadStr(int id) {
    try {
        return std::string(quenlo::OpenResource("String", std::to_string(id))->Remaining());
    } catch (const quenlo::EResNotFound&) {
        return {};
    }
}
