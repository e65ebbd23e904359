#include "platform/Descriptions.h"

// Stands in while the build has no form-description reader: components are built from code.
void ReadDescriptions(TComponent&) {}
